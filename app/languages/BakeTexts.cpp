// Bakes the compiled catalogues (.mo, as msgfmt writes them) into a C++
// source, so that the program carries its words and reads no file:
//   bake_texts BakedTexts.cpp cs cs.mo en en.mo ...
// in the order given, the default first. Only entries with a key (msgctxt)
// are the program's; the others are the desktop entry's and the metainfo's.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A .mo file: a header, then tables of (length, offset) for the originals
// and the translations; an original with a context is "context\x04msgid".
std::map<std::string, std::string> readCatalogue(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), {}};
    const auto word = [&](std::size_t at) {
        if (at + 4 > data.size())
            throw std::runtime_error(path + ": cut short");
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
        return value;
    };
    if (word(0) != 0x950412de)
        throw std::runtime_error(path + ": not a little-endian .mo file");
    const auto string = [&](std::size_t table, std::uint32_t index) {
        const std::size_t length = word(table + 8 * index);
        const std::size_t offset = word(table + 8 * index + 4);
        if (offset + length > data.size())
            throw std::runtime_error(path + ": a string beyond its end");
        return data.substr(offset, length);
    };
    std::map<std::string, std::string> texts;
    const std::uint32_t count = word(8);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string original = string(word(12), i);
        const auto separator = original.find('\x04');
        if (separator != std::string::npos)
            texts.emplace(original.substr(0, separator), string(word(16), i));
    }
    return texts;
}

// A C++ string literal; octal escapes, which end after three digits.
std::string literal(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f || c == '?') {  // '?' could start a trigraph
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fputs("usage: bake_texts output.cpp code catalogue.mo ...\n", stderr);
        return 2;
    }
    try {
        // Constant arrays, which the compiler lays out as data: no code runs
        // to build them, at start or ever.
        std::string source = "// Baked from po/ by bake_texts; do not edit.\n#include \"Catalogue.h\"\n\n"
                             "namespace {\n\nusing Entry = std::pair<std::string_view, std::string_view>;\n";
        std::string list;
        for (int i = 2; i < argc; i += 2) {
            const std::string name = "Texts" + std::to_string(i / 2);
            source += "\nconstexpr Entry " + name + "[] = {\n";
            for (const auto& [key, text] : readCatalogue(argv[i + 1]))
                source += "    {" + literal(key) + ", " + literal(text) + "},\n";
            source += "};\n";
            list += "    {" + literal(argv[i]) + ", " + name + "},\n";
        }
        source += "\nconstexpr Catalogue All[] = {\n" + list + "};\n\n} // namespace\n\n"
                  "std::span<const Catalogue> bakedCatalogues()\n{\n    return All;\n}\n";
        std::ofstream(argv[1], std::ios::binary) << source;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake_texts: %s\n", error.what());
        return 1;
    }
    return 0;
}
