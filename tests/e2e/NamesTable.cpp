// The core's table of the aids' places, for the end-to-end tests of both
// front ends to hold the screen to: in every language and state, each name
// on the picture with its text, box, alignment or disc colour, and the
// caption's box and text. One JSON object per line:
//   {"language":"cs","position":1,"names":[{"text":"W","subscript":"C",
//    "align":"left","box":[107,139,28,15]}, {"disc":[253,135,28],"box":[...]}],
//    "caption":{"box":[0,489,873,104],"text":"..."}}
// A name's text is its runs on the line; "subscript" its subscript runs, and
// "after" what follows them.
//   names_table
#include "TForm1.h"

#include <iostream>
#include <string>

namespace {

std::string json(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

std::string json(const Rect& r)
{
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + ","
        + std::to_string(r.height) + "]";
}

std::string json(const Annotation& a)
{
    if (a.disc) {
        return "{\"disc\":[" + std::to_string(a.disc->r) + "," + std::to_string(a.disc->g) + ","
            + std::to_string(a.disc->b) + "],\"box\":" + json(a.box) + "}";
    }
    std::string text;
    std::string subscript;
    std::string after;
    for (const TextRun& run : a.runs)
        (run.subscript ? subscript : subscript.empty() ? text : after) += run.text;
    const char* align = a.align == TextAlign::Left ? "left" : a.align == TextAlign::Right ? "right" : "centre";
    return "{\"text\":" + json(text) + ",\"subscript\":" + json(subscript) + ",\"after\":" + json(after)
        + ",\"align\":\"" + align + "\",\"box\":" + json(a.box) + "}";
}

} // namespace

int main()
{
    TForm1 form;
    Form1 = &form;
    form.create();
    form.lesson().perform(Command::Labels);
    form.lesson().perform(Command::Caption);
    for (std::size_t language = 0; language < form.lesson().Languages.all.size(); ++language) {
        for (int position = -1; position <= 3; ++position) {
            form.ScrollBar1->Position = position;
            std::cout << "{\"language\":" << json(form.lesson().language().code) << ",\"position\":" << position
                      << ",\"names\":[";
            const auto& names = form.Panel2->Annotations.get();
            for (std::size_t i = 0; i < names.size(); ++i)
                std::cout << (i ? "," : "") << json(names[i]);
            std::cout << "],\"caption\":{\"box\":" << json(form.Label2->bounds())
                      << ",\"text\":" << json(form.Label2->Caption.get()) << "}}\n";
        }
        form.ScrollBar1->Position = 0;
        form.lesson().perform(Command::Language);
    }
    Form1 = nullptr;
}
