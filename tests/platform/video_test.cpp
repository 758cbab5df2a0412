/*
 * Plays a two-second clip from a local web host through a VideoPlayer and judges it by position,
 * screen pixels, pulled sound samples and the last event. play() clears the outcome and stops the
 * player before each start, then runUntil() draws frame after frame until a condition holds. The
 * last test does without the player and hands a VideoFeed straight to the device's decoder.
 */
#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "platform/video/video_player.h"
#include "support/web_host.h"

namespace casino {
namespace {

struct Video : testing::Test {
    Video() {
        player.listen(player.ended, [this] { outcome = "ended"; });
        player.listen(player.failed, [this] { outcome = "failed"; });
    }

    void play(const std::string& url) {
        outcome = "";
        player.stop();
        player.url = url;
        player.play();
    }
    bool runUntil(const std::function<bool()>& done) {
        return eventually([&] {
            stage.frame();
            return done();
        });
    }
    /// Which of red and blue the screen shows at that height.
    std::string colorAt(int y) {
        // Reads the middle column. A channel counts above 200, so a dark pixel gives "" and one
        // bright in both gives "redblue".
        const Bitmap& screen = stage.render();
        const std::uint32_t pixel = screen.pixels.at(y * screen.width + screen.width / 2);
        return std::string((pixel >> 16 & 0xFF) > 200 ? "red" : "") + ((pixel & 0xFF) > 200 ? "blue" : "");
    }

    const std::string clip = readFile(TEST_CLIP).value();
    WebHost host;
    TestStage stage;
    // Refers to a component the scene owns, so stage must be declared, and thus built, before it.
    VideoPlayer& player = stage.scene->attach<VideoPlayer>();
    std::string outcome;
};

TEST_F(Video, PlaysPictureAndSoundOnGameTimeToTheEnd) {
    host.serve("/clip.mp4", clip);
    play(host.url("/clip.mp4"));
    ASSERT_TRUE(runUntil([&] { return player.position() > 0.5; }));
    EXPECT_EQ(colorAt(318), "red");
    EXPECT_EQ(colorAt(40), "") << "the picture keeps its proportions";
    std::vector<std::int16_t> sound(1000);
    stage.device.audio.queue->pull(sound);
    // Half of a 16-bit sample's range: 32768 / 2 = 16384.
    EXPECT_NEAR(std::ranges::max(sound), 16384, 2000);

    player.pause();
    // Longer than the rest of the clip: without the pause it would have ended and turned blue.
    stage.wait(5);
    EXPECT_EQ(colorAt(318), "red");
    EXPECT_TRUE(stage.device.audio.looping.empty());

    player.play();
    ASSERT_TRUE(runUntil([&] { return !outcome.empty(); }));
    EXPECT_EQ(outcome, "ended");
    EXPECT_EQ(colorAt(318), "blue");
    EXPECT_NEAR(player.position(), 2, 0.1);
}

TEST_F(Video, FailsOnWhatIsNoWholeVideoFromTheWeb) {
    host.serve("/noise.mp4", std::string(5000, 'x'));
    host.serve("/half.mp4", clip, WebHost::Delivery::BreaksOff);
    host.serve("/list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nfile:" TEST_CLIP "\n#EXT-X-ENDLIST\n");
    for (const std::string& url : {host.url("/noise.mp4"), host.url("/half.mp4"), host.url("/list.m3u8"),
                                   host.url("/missing.mp4"), std::string(TEST_CLIP), std::string("file:" TEST_CLIP)}) {
        play(url);
        // A timeout needs no check of its own: outcome then stays empty and the next line fails,
        // naming the url.
        runUntil([&] { return !outcome.empty(); });
        EXPECT_EQ(outcome, "failed") << url;
    }
}

TEST_F(Video, StoppingLetsGoOfAHostThatNeverAnswers) {
    const auto silent = stage.network.listen(0);
    const auto feed = std::make_shared<VideoFeed>("http://127.0.0.1:" + std::to_string(silent->port()), kStage.size());
    stage.device.video.decode(feed);
    std::unique_ptr<ByteStream> connection;
    // Waiting for the connection makes sure the feed is already talking to the host when it is
    // abandoned. Holding the connection keeps the host's end open, so the feed can't finish
    // because the other side hung up.
    ASSERT_TRUE(eventually([&] { return (connection = silent->accept()) != nullptr; }));
    feed->abandon();
    EXPECT_TRUE(eventually([&] { return feed->outcome().has_value(); }));
}

}  // namespace
}  // namespace casino
