#include "platform/backend/graphics/turned_bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

namespace casino {
namespace {

/// The channels of two pixels, a 16-bit lane each, so that one multiplication weighs all eight: the largest sum of
/// two weighed channels, 255 * 256, fits a lane, and each lane comes out as the same sum worked out alone would.
using Bytes = std::uint8_t __attribute__((vector_size(8)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

Lanes lanesOf(std::uint32_t first, std::uint32_t second) {
    const std::array<std::uint32_t, 2> pixels{first, second};
    Bytes bytes;
    std::memcpy(&bytes, pixels.data(), sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

/// `weight` is in 256ths.
Lanes mix(Lanes from, Lanes to, std::uint16_t weight) {
    return (from * static_cast<std::uint16_t>(256 - weight) + to * weight) >> 8;
}

/// Between the two pixels a, b on top and the two c, d below, `across` from the left and `down` from the top.
std::uint32_t bilinear(const std::array<std::uint32_t, 4>& texels, std::uint16_t across, std::uint16_t down) {
    const auto [a, b, c, d] = texels;
    const Lanes rows = mix(lanesOf(a, c), lanesOf(b, d), across);
    const Lanes lower = __builtin_shufflevector(rows, rows, 4, 5, 6, 7, 4, 5, 6, 7);
    const Bytes mixed = __builtin_convertvector(mix(rows, lower, down), Bytes);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, &mixed, 4);
    return pixel;
}

std::uint32_t tinted(std::uint32_t pixel, std::array<std::uint8_t, 4> tint) {
    const auto channel = [pixel](int shift, std::uint32_t factor) {
        return ((pixel >> shift & 255) * (factor + 1) >> 8) << shift;
    };
    return channel(16, tint[0]) | channel(8, tint[1]) | channel(0, tint[2]) | channel(24, tint[3]);
}

/// The four texels from x,y to x+1,y+1.
std::array<std::uint32_t, 4> texelsAt(const Bitmap& bitmap, std::int64_t x, std::int64_t y) {
    const std::int64_t width = bitmap.width;
    const std::int64_t height = bitmap.height;
    if (x >= 0 && y >= 0 && x + 1 < width && y + 1 < height) {
        const std::uint32_t* corner = bitmap.pixels.data() + y * width + x;
        return {corner[0], corner[1], corner[width], corner[width + 1]};
    }
    if (x < -1 || y < -1 || x >= width || y >= height) return {};
    const auto at = [&](std::int64_t column, std::int64_t row) {
        return column >= 0 && row >= 0 && column < width && row < height ? bitmap.pixels[row * width + column] : 0;
    };
    return {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
}

/// A place with 32 bits of fraction. Its steps are exact, so a pixel comes out the same in whichever part it is drawn.
struct Fixed {
    explicit Fixed(Vec2 place) : x(std::llround(place.x * 0x1p32)), y(std::llround(place.y * 0x1p32)) {}

    void advance(Fixed step, int times = 1) {
        x += step.x * times;
        y += step.y * times;
    }

    std::int64_t x;
    std::int64_t y;
};

/// The columns of a row that can fall on the source: outside them every pixel is clear. A column either side more
/// than the edges need, so that rounding cannot cut a pixel off.
std::pair<int, int> columnsOnSource(const Fixed& rowStart, const Fixed& right, const Bitmap& source, int width) {
    double from = 0;
    double to = width;
    const auto keep = [&](std::int64_t start, std::int64_t step, double size) {
        const double place = static_cast<double>(start) * 0x1p-32;
        const double stride = static_cast<double>(step) * 0x1p-32;
        if (stride == 0) {
            if (place < -1 || place >= size) to = from;
            return;
        }
        const double first = (-1 - place) / stride;
        const double last = (size - place) / stride;
        from = std::max(from, std::min(first, last) - 1);
        to = std::min(to, std::max(first, last) + 1);
    };
    keep(rowStart.x, right.x, source.width);
    keep(rowStart.y, right.y, source.height);
    if (!(from < to)) return {0, 0};
    return {static_cast<int>(std::floor(from)), static_cast<int>(std::ceil(to))};
}

/// The columns of a row whose texels may lie within `reach` of the source's middle, and within them those whose texels
/// all lie in its hole. A pixel is drawn from texels less than 1.5 apart from its place, so a column is left out only
/// when its place lies farther than that beyond the reach, with a margin for rounding.
struct ColumnsInReach {
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
    double holeFrom = 0;
    double holeTo = 0;
};

ColumnsInReach columnsInReach(const Fixed& rowStart, const Fixed& right, const TurnedBitmap& source) {
    constexpr double kSpare = 2;
    const Reach& reach = source.reach;
    if (reach.outer < reach.inner) return {0, 0};
    // The place of column t less the middle is p + t r; its distance squared, a t^2 + 2 b t + c, is a parabola.
    const Vec2 p{static_cast<double>(rowStart.x) * 0x1p-32 - (source.pixels.width - 1) / 2.0,
                 static_cast<double>(rowStart.y) * 0x1p-32 - (source.pixels.height - 1) / 2.0};
    const Vec2 r{static_cast<double>(right.x) * 0x1p-32, static_cast<double>(right.y) * 0x1p-32};
    const double a = r.x * r.x + r.y * r.y;
    const double b = p.x * r.x + p.y * r.y;
    const double c = p.x * p.x + p.y * p.y;
    if (!(a > 0) || !std::isfinite(reach.outer)) return {};
    ColumnsInReach columns;
    const auto within = [&](double radius) -> std::optional<std::pair<double, double>> {
        const double quarter = b * b - a * (c - radius * radius);
        if (quarter < 0) return std::nullopt;
        const double half = std::sqrt(quarter);
        return std::pair{(-b - half) / a, (-b + half) / a};
    };
    const auto disc = within(reach.outer + kSpare);
    if (!disc) return {0, 0};
    columns.from = disc->first - 1;
    columns.to = disc->second + 1;
    if (reach.inner > kSpare) {
        if (const auto hole = within(reach.inner - kSpare)) {
            columns.holeFrom = hole->first + 1;
            columns.holeTo = hole->second - 1;
        }
    }
    return columns;
}

}  // namespace

Reach reachOf(const Bitmap& bitmap, int first, int count) {
    Reach reach;
    const double middleX = (bitmap.width - 1) / 2.0;
    const double middleY = (bitmap.height - 1) / 2.0;
    for (int row = std::max(first, 0); row < std::min(first + count, bitmap.height); ++row) {
        const std::uint32_t* pixels = bitmap.pixels.data() + std::ptrdiff_t{row} * bitmap.width;
        double nearest = std::numeric_limits<double>::infinity();
        double farthest = -1;
        for (int column = 0; column < bitmap.width; ++column) {
            if (pixels[column] >> 24 == 0) continue;
            const double across = std::abs(column - middleX);
            nearest = std::min(nearest, across);
            farthest = std::max(farthest, across);
        }
        if (farthest < 0) continue;
        const double down = row - middleY;
        reach = reach.with({std::hypot(nearest, down), std::hypot(farthest, down)});
    }
    return reach;
}

void resample(const TurnedBitmap& turned, const Transform& toSource, std::array<std::uint8_t, 4> tint,
              PixelRows target) {
    const Bitmap& source = turned.pixels;
    const bool plain = tint == std::array<std::uint8_t, 4>{255, 255, 255, 255};
    const Fixed right(toSource.xAxis);
    const Fixed down(toSource.yAxis);
    // Pixels and texels are both sampled at their centres.
    Fixed rowStart(toSource.apply({0.5, 0.5}) - Vec2{0.5, 0.5});
    rowStart.advance(right, target.x);
    rowStart.advance(down, target.y);
    for (int row = 0; row < target.height; ++row, rowStart.advance(down)) {
        std::uint32_t* out = target.first + std::ptrdiff_t{row} * target.stride;
        auto [first, last] = columnsOnSource(rowStart, right, source, target.width);
        const ColumnsInReach reach = columnsInReach(rowStart, right, turned);
        first = static_cast<int>(std::clamp(std::floor(reach.from), double(first), double(last)));
        last = static_cast<int>(std::clamp(std::ceil(reach.to), double(first), double(last)));
        // The hole's columns, within those.
        const int holeFrom = static_cast<int>(std::clamp(std::ceil(reach.holeFrom), double(first), double(last)));
        const int holeTo = static_cast<int>(std::clamp(std::floor(reach.holeTo), double(holeFrom), double(last)));
        std::fill(out, out + first, 0);
        std::fill(out + std::max(first, last), out + target.width, 0);
        std::fill(out + holeFrom, out + holeTo, 0);
        Fixed at = rowStart;
        at.advance(right, first);
        for (int column = first; column < last; ++column, at.advance(right)) {
            if (column == holeFrom && holeTo > holeFrom) {
                at.advance(right, holeTo - holeFrom);
                column = holeTo;
                if (column >= last) break;
            }
            const auto texels = texelsAt(source, at.x >> 32, at.y >> 32);
            if ((texels[0] | texels[1] | texels[2] | texels[3]) >> 24 == 0) {
                out[column] = 0;
                continue;
            }
            const std::uint32_t pixel = bilinear(texels, at.x >> 24 & 255, at.y >> 24 & 255);
            out[column] = plain ? pixel : tinted(pixel, tint);
        }
    }
}

}  // namespace casino
