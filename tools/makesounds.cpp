// Writes the program's sounds into <program folder>/sound: the click of the page and tool
// commands, the two-tone chime of a new draw and the alarm's reminder. Run at build time;
// the sounds are the program's own.
//   makesounds <program folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

// One tone: frequency, start and length in seconds, how fast it fades.
struct ttone {
    double hz, start, length, decay;
};

std::vector<int16_t> render(const std::vector<ttone>& tones, double seconds)
{
    std::vector<double> mix(static_cast<std::size_t>(seconds * rate), 0.0);
    for (const ttone& t : tones)
        for (std::size_t i = 0; i < static_cast<std::size_t>(t.length * rate); ++i) {
            const std::size_t at = static_cast<std::size_t>(t.start * rate) + i;
            if (at >= mix.size())
                break;
            const double s = static_cast<double>(i) / rate;
            const double attack = std::min(1.0, s * 400); // no click at the start
            mix[at] += 0.45 * attack * std::exp(-t.decay * s) * std::sin(2 * pi * t.hz * s);
        }
    std::vector<int16_t> pcm(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(mix[i], -1.0, 1.0) * 32767);
    return pcm;
}

void put(std::ofstream& out, uint32_t v, int bytes)
{
    for (int b = 0; b < bytes; ++b)
        out.put(static_cast<char>((v >> (8 * b)) & 0xff));
}

// 16-bit mono PCM.
bool savewav(const std::filesystem::path& file, const std::vector<int16_t>& pcm)
{
    std::ofstream out(file, std::ios::binary);
    const auto data = static_cast<uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data, 4);
    for (int16_t s : pcm)
        put(out, static_cast<uint16_t>(s), 2);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds <program folder>\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "sound";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = savewav(dir / "mousedown.wav", render({{1800, 0, 0.04, 120}}, 0.05));
    ok = savewav(dir / "dingdong.wav", render({{660, 0, 0.5, 6}, {523, 0.3, 0.7, 5}}, 1.0)) && ok;
    ok = savewav(dir / "reminder.wav", render({{880, 0, 0.15, 15}, {880, 0.2, 0.15, 15}, {880, 0.4, 0.3, 10}}, 0.75)) && ok;
    if (!ok)
        std::fprintf(stderr, "makesounds: cannot write the sounds\n");
    return ok ? 0 : 1;
}
