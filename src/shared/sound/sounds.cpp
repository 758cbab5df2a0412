/*
 * Builds the app's effects and music as sample clips by mixing decaying sines and filtered noise
 * into a track of doubles. A request goes through a cache to a builder, which lays its strikes,
 * chimes, rumble or brushes on a fresh track and converts the sum to 16-bit samples once. Later
 * requests for the same key share that clip. Spoken numbers take another path and are loaded
 * through the audio device.
 */
#include "shared/sound/sounds.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>

#include "platform/core/random.h"

namespace casino {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// A stretch of sound to mix into. What runs past its end comes round to the start, so that a loop has no seam.
class Track {
public:
    // The vector starts as that many zeros, ready to be added to. A track needs at least one
    // sample, because strike and brush take positions modulo its size.
    explicit Track(double seconds) : samples_(indexOf(seconds)) {}

    /// A sine that is struck and dies away; `decay` is its time constant.
    void strike(double at, double hertz, double volume, double decay, double attack = 0.002) {
        // One multiplication by this number moves the wave on by one sample: its angle is the
        // phase step and its length the decay. After `decay` seconds the amplitude has fallen to
        // 1/e.
        const std::complex<double> step = std::polar(std::exp(-1 / (decay * kSampleRate)), kTurn * hertz / kSampleRate);
        std::complex<double> wave = volume;
        // Six time constants leave e^-6, about 0.25 percent of the volume, so the cut at the end
        // makes no audible click.
        for (std::size_t i = 0, length = indexOf(decay * 6), first = indexOf(at); i < length; ++i, wave *= step) {
            // The imaginary part is the sine, which starts at zero. The linear ramp over `attack`
            // seconds softens the onset further.
            samples_[(first + i) % samples_.size()] +=
                wave.imag() * std::min(1.0, static_cast<double>(i) / (attack * kSampleRate));
        }
    }

    /// A soft bell on a MIDI note.
    void chime(double at, int note, double volume, double decay) {
        // Twelve notes double the frequency from note 69 at 440 Hz, so note 81 gives 880 Hz.
        const double hertz = 440 * std::exp2((note - 69) / 12.0);
        strike(at, hertz, volume, decay, 0.008);
        // An overtone an octave up, at a quarter of the volume and gone in half the time, gives
        // the bell its bright start.
        strike(at, 2 * hertz, volume / 4, decay / 2, 0.008);
    }

    /// Dull noise that swells `swells` times over the track.
    void rumble(double volume, int swells) {
        Random random(1);
        double low = 0;
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            // A low-pass filter: each sample goes 22 percent of the way to a new random value,
            // which dulls the noise.
            low += (random.between(-1, 1) - low) * 0.22;
            const double phase = static_cast<double>(i) / static_cast<double>(samples_.size());
            // The swell runs between half and full volume. A whole number of swells brings it back
            // to its starting level at the end, so the loop does not jump in loudness.
            samples_[i] += low * volume * (0.75 + 0.25 * std::sin(kTurn * swells * phase));
        }
    }

    /// Noise that swells and dies away over `seconds`, as a card brushing the cloth; the higher `brightness` (up to 1),
    /// the sharper.
    void brush(double at, double seconds, double volume, double brightness) {
        Random random(2);
        double low = 0;
        for (std::size_t i = 0, length = indexOf(seconds), first = indexOf(at); i < length; ++i) {
            // At a brightness of 1 this is the raw noise; smaller values smooth it more.
            low += (random.between(-1, 1) - low) * brightness;
            const double swell = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
            // The squared sine is zero at the start, full in the middle and falls back towards
            // zero, so the noise has no hard edge.
            samples_[(first + i) % samples_.size()] += low * volume * swell * swell;
        }
    }

    AudioClip clip(std::string name) const {
        AudioSamples clip{std::move(name)};
        clip.samples.reserve(samples_.size());
        // Overlapping strikes can add up past 1. Clamping first flattens such peaks and keeps the
        // cast within the 16-bit range.
        for (const double sample : samples_)
            clip.samples.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0, 1.0) * 32767));
        return std::make_shared<const AudioSamples>(std::move(clip));
    }

private:
    static std::size_t indexOf(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

    std::vector<double> samples_;
};

AudioClip knock(std::string name, double hertz, std::initializer_list<double> moments) {
    Track track(0.14);
    double volume = 0.22;
    for (const double at : moments) {
        // Each knock is half as loud as the one before: a chip sounds at 0.22, then at 0.11 after
        // 0.045 s. The second strike's 1.63 ratio is no whole multiple, so the ear hears a knock
        // rather than a note.
        track.strike(at, hertz, volume, 0.008, 0.0005);
        track.strike(at, hertz * 1.63, volume / 2, 0.005, 0.0005);
        volume /= 2;
    }
    return track.clip(std::move(name));
}

AudioClip chimes(std::string name, std::initializer_list<int> notes) {
    // A note rings for 6 x 0.18 = 1.08 s, so the last of four, struck at 0.3 s, ends at 1.38 s and
    // does not wrap into the start.
    Track track(1.5);
    double at = 0;
    for (const int note : notes) {
        track.chime(at, note, 0.16, 0.18);
        at += 0.1;
    }
    return track.clip(std::move(name));
}

AudioClip ballRoll() {
    Track track(0.8);
    track.rumble(0.2, 2);
    return track.clip("ballroll");
}

/// Dice knocking on each other and on the cloth at uneven moments, over a soft rumble.
AudioClip diceRoll() {
    constexpr double kSeconds = 0.6;
    Track track(kSeconds);
    track.rumble(0.05, 3);
    Random random(3);
    // A knock close to the end rings on into the start of the track, which suits a loop.
    for (double at = 0; at < kSeconds; at += random.between(0.035, 0.09)) {
        const double hertz = random.between(1800, 3400);
        const double volume = random.between(0.05, 0.14);
        track.strike(at, hertz, volume, 0.006, 0.0004);
        track.strike(at, hertz * 1.47, volume / 2, 0.004, 0.0004);
    }
    return track.clip("diceroll");
}

AudioClip cardSound(Sound sound) {
    Track track(0.2);
    if (sound == Sound::Deal) {
        track.brush(0, 0.16, 0.4, 0.35);
        return track.clip("deal");
    }
    track.brush(0, 0.06, 0.3, 0.8);
    // The knock falls in the last quarter of the brush, as the card lands.
    track.strike(0.045, 1400, 0.09, 0.012, 0.0005);
    return track.clip("flip");
}

AudioClip reelSpin() {
    // A quick run of soft clicks over a low whirr, which loops without a seam.
    Track track(0.5);
    track.rumble(0.08, 1);
    // Ten clicks 0.05 s apart fill the 0.5 s exactly, so the step from the last click to the first
    // of the next round is 0.05 s too.
    for (int click = 0; click < 10; ++click) track.strike(click * 0.05, 1100, 0.07, 0.004, 0.0005);
    return track.clip("reelspin");
}

AudioClip reelStop() {
    Track track(0.3);
    track.strike(0, 180, 0.3, 0.05, 0.001);
    track.strike(0, 620, 0.12, 0.015, 0.0005);
    return track.clip("reelstop");
}

AudioClip music() {
    constexpr int kChords[4][5] = {
        {48, 64, 67, 71, 74}, {45, 60, 64, 67, 71}, {50, 65, 69, 72, 76}, {43, 59, 65, 69, 74}};
    constexpr double kBar = 3;
    Track track(4 * kBar);
    double bar = 0;
    for (const auto& chord : kChords) {
        // The bass note rings for 4.2 s, longer than its bar. It overlaps the next chord, and in
        // the last bar it wraps round to the first.
        track.chime(bar, chord[0], 0.08, 0.7);
        // Beats come every 0.5 s after the bass. The fifth goes back to chord[2], as the chord has
        // no sixth note: the first bar plays 48, then 64, 67, 71, 74, 67.
        for (int beat = 1; beat <= 5; ++beat)
            track.chime(bar + beat * kBar / 6, chord[beat == 5 ? 2 : beat], 0.04, 0.35);
        bar += kBar;
    }
    return track.clip("music");
}

AudioClip synthesize(Sound sound) {
    switch (sound) {
        case Sound::Click: return knock("click", 900, {0});
        case Sound::Chip: return knock("chip", 2600, {0, 0.045});
        case Sound::Tick: return knock("tick", 1700, {0});
        case Sound::BallRoll: return ballRoll();
        case Sound::Win: return chimes("win", {72, 76, 79, 84});
        case Sound::Try: return chimes("try", {67, 64});
        case Sound::Bell: return chimes("bell", {81, 76});
        case Sound::Music: return music();
        case Sound::Deal:
        case Sound::Flip: return cardSound(sound);
        case Sound::DiceRoll: return diceRoll();
        case Sound::ReelSpin: return reelSpin();
        case Sound::ReelStop: return reelStop();
    }
    return nullptr;
}

}  // namespace

AudioClip soundClip(Sound sound) {
    static std::map<Sound, AudioClip> clips;
    // Indexing adds a null clip for a new key, and the reference lets the result be stored in
    // place.
    AudioClip& clip = clips[sound];
    if (!clip) clip = synthesize(sound);
    return clip;
}

AudioClip multiplierWin(int times) {
    static std::map<int, AudioClip> clips;
    AudioClip& clip = clips[times];
    if (clip) return clip;
    constexpr int kScale[] = {72, 76, 79, 84, 88, 91, 96};
    Track track(1.8);
    // The clamp keeps `i` inside the seven notes of kScale. A `times` of 3 plays 72, 76, 79, 84; 6
    // and above play the whole scale, though each number has its own clip and name.
    const int notes = std::clamp(times, 1, 6) + 1;
    for (int i = 0; i < notes; ++i) track.chime(0.09 * i, kScale[i], 0.15, i + 1 == notes ? 0.3 : 0.16);
    clip = track.clip("win" + std::to_string(times));
    return clip;
}

// The number is text because "0" and "00" are different clips.
AudioClip spokenNumber(AudioDevice& device, const std::string& number) {
    return device.load("numbers/" + number);
}

}  // namespace casino
