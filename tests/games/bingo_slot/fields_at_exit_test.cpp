// Leaving the program from the bingo table and the card slot while one of their fields is in use: focused, with a
// text typed and not yet ended. Under AddressSanitizer this finds a node freed twice or used after it was freed.
#include <gtest/gtest.h>

#include "drive/seated_player.h"
#include "platform/widgets/text_input.h"

namespace casino::bingo_slot {
namespace {

TEST(FieldsAtExit, TheProgramEndsCleanlyWithEachFieldOfBothRoomsFocusedMidTyping) {
    struct Field {
        const char* room;
        std::string name;
    };
    std::vector<Field> fields{{"ThreeReelSlots", "inputChipAmount"}};
    for (int ticket = 1; ticket <= 6; ++ticket) fields.push_back({"Bingo", "input" + std::to_string(ticket)});
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        auto seat = std::make_unique<SeatedPlayer>(field.room, ParamObject{}, ParamObject{});
        seat->wait(0.5);
        seat->type(field.name, "12");
        const auto* input = seat->find(field.name)->component<TextInput>();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(seat->engine().input().selected(), input);
        EXPECT_EQ(input->text(), "12");
        seat.reset();
    }
}

}  // namespace
}  // namespace casino::bingo_slot
