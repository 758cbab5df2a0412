// Sprites made once for each key and shared while anything shows them.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/graphics/canvas.h"

namespace casino {

/// A sprite that nothing holds any longer is let go with the pixels painted for it, and made again when it is asked
/// for: a cache of all that a room has shown would keep their pixels after the room. A picture may ask while it is
/// painted, beside other pictures.
template <class Key>
class SpriteCache {
public:
    template <class Make>
    Sprite get(const Key& key, Make make) {
        const std::lock_guard lock(mutex_);
        std::weak_ptr<const Picture>& kept = sprites_[key];
        Sprite sprite = kept.lock();
        if (!sprite) {
            sprite = make();
            kept = sprite;
        }
        return sprite;
    }

private:
    std::mutex mutex_;
    std::map<Key, std::weak_ptr<const Picture>> sprites_;
};

}  // namespace casino
