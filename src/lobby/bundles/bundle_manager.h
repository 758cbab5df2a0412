// The loaded bundles by name. One whose objects have all been destroyed is unloaded within five seconds.
#pragma once

#include "lobby/bundles/content_bundle.h"
#include "platform/scene/component.h"

namespace casino {

struct ContentBundleContainer {
    std::shared_ptr<ContentBundle> thisContentBundle;
    std::string bundleName;
    std::vector<Ref<Node>> objectList;  ///< What has been made from the bundle.

    bool IsListEmpty() const { return objectList.empty(); }
    void ClearEmptyObjects();
    void Unload() const;
};

class ContentBundleManager : public Component {
public:
    using Component::Component;

    /// Made on first use, and kept across scenes.
    static ContentBundleManager& Instance(Engine& engine);

    void AddBundle(const std::string& bundleName, const std::shared_ptr<ContentBundle>& contentBundle,
                   Node& instantiatedObject);
    /// Null when no such bundle is loaded.
    const ContentBundleContainer* GetContentBundle(const std::string& bundleName) const;
    /// These destroy the objects too.
    void DestroyContentBundle(const std::string& bundleName);
    void DestroyAllBundles();

private:
    void onStart() override;
    TimedRoutine CheckForUnusedBundles();

    std::map<std::string, ContentBundleContainer> contentBundles_;
};

}  // namespace casino
