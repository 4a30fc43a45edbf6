// Draws the eighteen pictures once, at build time, and writes them as rows
// of runs into a C++ source that the program is built with. The program then
// starts without drawing anything, and its pictures are some 80 kilobytes of
// read-only data rather than megabytes drawn into memory at every start.
//   bake_pictures <output.cpp>
#include "Picture.h"
#include "Pictures.h"

#include <cstdio>
#include <fstream>
#include <span>
#include <string>

namespace {

struct Named {
    const char* name;
    Raster (*draw)();
};

// In the order of PictureSet.
const Named All[] = {
    {"BandsM01", BandsM01}, {"Bands00", Bands00}, {"Bands02", Bands02}, {"Bands04", Bands04},
    {"Bands06", Bands06}, {"CurveM01", CurveM01}, {"Curve00", Curve00}, {"Curve02", Curve02},
    {"Curve04", Curve04}, {"Curve06", Curve06}, {"CircuitPicture", CircuitPicture},
    {"ReversedBattery", ReversedBattery}, {"HoleSprite", HoleSprite},
    {"ElectronSprite", ElectronSprite}, {"PlusSign", PlusSign}, {"MinusSign", MinusSign},
    {"DashStripH", DashStripH}, {"DashStripV", DashStripV},
};

// Writes items `per` to a line, so that the source stays readable in a diff.
template <typename T, typename Write>
void list(std::ofstream& out, std::span<const T> items, int per, Write write)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        out << (i % static_cast<std::size_t>(per) == 0 ? "\n    " : " ");
        write(items[i]);
        out << ',';
    }
    out << '\n';
}

// Writes the picture's arrays; returns the definition that names them.
std::string bake(std::ofstream& out, const Named& named)
{
    const Picture picture = Picture::encode(named.draw());
    const std::string name = named.name;
    out << "\nconstexpr Rgb " << name << "Palette[] = {";
    list(out, picture.palette(), 6,
         [&](Rgb c) { out << '{' << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << '}'; });
    out << "};\nconstexpr std::uint32_t " << name << "Rows[] = {";
    list(out, picture.data().rowStarts, 12, [&](std::uint32_t start) { out << start; });
    out << "};\nconstexpr Picture::Run " << name << "Runs[] = {";
    list(out, picture.data().runs, 10,
         [&](const Picture::Run& run) { out << '{' << run.end << ", " << int{run.colour} << '}'; });
    out << "};\n";
    return "const Picture::Data " + name + "{" + std::to_string(picture.width()) + ", "
        + std::to_string(picture.height()) + ", " + name + "Palette, " + name + "Rows, " + name
        + "Runs};\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: bake_pictures <output.cpp>\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Written at build time by bake_pictures from the pictures' drawing code.\n"
           "#include \"BakedPictures.h\"\n\nnamespace {\n";
    std::string definitions;
    for (const Named& named : All)
        definitions += bake(out, named);
    out << "\n} // namespace\n\nnamespace baked {\n\n" << definitions << "\n} // namespace baked\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "bake_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
