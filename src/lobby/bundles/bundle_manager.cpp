/*
 * Tracks which objects were made from a loaded bundle, and unloads the bundle when none is left.
 * AddBundle records an object, and a periodic routine drops the destroyed ones. Unloading clears
 * the templates inside the shared ContentBundle, so it also affects others who hold the same
 * pointer.
 */
#include "lobby/bundles/bundle_manager.h"

#include "platform/scene/engine.h"

namespace casino {
namespace {

// With checks at 5 and 10 seconds, a bundle whose last object goes at 6 is unloaded at 10.
constexpr double kCheckPeriod = 5;

void destroyWithObjects(ContentBundleContainer& container) {
    // The list is emptied first, so Unload reports 0 remaining objects.
    for (const Ref<Node>& object : std::exchange(container.objectList, {})) {
        if (object) object->destroy();
    }
    container.Unload();
}

}  // namespace

void ContentBundleContainer::ClearEmptyObjects() {
    std::erase_if(objectList, [](const Ref<Node>& object) { return !object || object->isDestroyed(); });
}

void ContentBundleContainer::Unload() const {
    logDebug("Objects that holds a reference to " + bundleName + ": " + std::to_string(objectList.size()));
    logDebug("Unloading ContentBundle(true):" + bundleName);
    thisContentBundle->Unload();
}

ContentBundleManager& ContentBundleManager::Instance(Engine& engine) {
    auto& instance = engine.shared<Ref<ContentBundleManager>>();
    if (!instance) {
        logDebug("Creating a ContentBundle manager instance");
        instance = &engine.root().add("ContentBundleManager").attach<ContentBundleManager>();
        engine.keepAcrossScenes(instance->node());
    }
    return *instance;
}

void ContentBundleManager::onStart() {
    // A manager that a scene brings along becomes the shared one if there is none yet.
    if (auto& instance = engine().shared<Ref<ContentBundleManager>>(); !instance) {
        instance = this;
        engine().keepAcrossScenes(node());
    }
    startRoutine(CheckForUnusedBundles());
}

void ContentBundleManager::AddBundle(const std::string& bundleName, const std::shared_ptr<ContentBundle>& contentBundle,
                                     Node& instantiatedObject) {
    // For a known name emplace changes nothing: the first bundle stays, and the object joins its
    // list.
    const auto entry = contentBundles_.emplace(bundleName, ContentBundleContainer{contentBundle, bundleName}).first;
    entry->second.objectList.emplace_back(&instantiatedObject);
}

const ContentBundleContainer* ContentBundleManager::GetContentBundle(const std::string& bundleName) const {
    const auto found = contentBundles_.find(bundleName);
    return found == contentBundles_.end() ? nullptr : &found->second;
}

void ContentBundleManager::DestroyContentBundle(const std::string& bundleName) {
    // Taken out of the map first, so the bundle cannot be found while its objects go. An unknown
    // name does nothing.
    if (auto entry = contentBundles_.extract(bundleName)) destroyWithObjects(entry.mapped());
}

void ContentBundleManager::DestroyAllBundles() {
    for (auto& [name, container] : std::exchange(contentBundles_, {})) destroyWithObjects(container);
}

TimedRoutine ContentBundleManager::CheckForUnusedBundles() {
    while (true) {
        co_await waitSeconds(kCheckPeriod);
        for (auto& [name, container] : contentBundles_) {
            container.ClearEmptyObjects();
            if (container.IsListEmpty()) container.Unload();
        }
        // Erased after the loop, since erasing an entry inside it would invalidate the loop's
        // iterator.
        std::erase_if(contentBundles_, [](const auto& entry) { return entry.second.IsListEmpty(); });
    }
}

}  // namespace casino
