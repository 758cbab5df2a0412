// `ShowResults`: markers of a result over the numbered spots, and three labels that write it. It sits on the table
// object; the dice colour round calls none of it.
#pragma once

#include <array>
#include <vector>

#include "platform/device/audio.h"
#include "platform/widgets/label.h"

namespace casino::dice::colour {

class ShowResults : public Component {
public:
    /// `numParent` holds the numbered spots; the markers go into `markers`.
    ShowResults(Node& node, Node& numParent, Node& markers, std::array<Label*, 3> labels);

    /// Label `wheelNumber` (0 to 2; another sets none) shows `num` and a line break; a marker goes over child `num` of
    /// the spots, where there is one, and every `num` but 0 is spoken. `spaces` is not used.
    void ShowNumber(int num, int spaces, int wheelNumber);
    /// Takes every marker away and empties the labels.
    void ClearBet();
    const std::vector<Node*>& allResults() const { return allResults_; }

private:
    Node& numParent_;
    Node& markers_;
    std::array<Label*, 3> labels_;
    std::vector<Node*> allResults_;
    AudioSource audio_;
};

}  // namespace casino::dice::colour
