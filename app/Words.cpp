// Every word the window shows or says, for the state on show and in the
// language it speaks: the read-out, the scene's name and description, the
// caption, the names on the picture, the commands' words, the guided tour
// and a saved picture's name; and what the voice says of a new state.
#include "TForm1.h"

#include "BandDiagrams.h"
#include "Languages.h"
#include "PictureNames.h"

#include <array>
#include <cassert>

namespace {

// By selector position, -0.1 V first.
constexpr std::array<BandLines (*)(), 5> BandLinesByState{BandsM01Lines, Bands00Lines, Bands02Lines,
                                                          Bands04Lines, Bands06Lines};

} // namespace

void TForm1::speak(std::size_t language)
{
    m_texts = languages().at(language);
    Label1->AccessibleDescription = m_texts->readOutDescription;
    ScrollBar1->AccessibleName = m_texts->selectorName;
    Panel2->AccessibleName = m_texts->sceneName;
    lesson().Texts = m_texts->commands;
    lesson().tour().Stops = m_texts->tourStops;
    lesson().tour().Words = m_texts->tourWords;
    showWords();
}

void TForm1::showWords()
{
    const std::size_t state = static_cast<std::size_t>(m_scenePosition + 1);
    Label1->Caption = m_texts->readOuts.at(state);
    Panel2->AccessibleDescription = m_texts->sceneDescriptions.at(state);
    Label2->Caption = m_texts->sceneDescriptions.at(state);
    lesson().PictureFile = "skrzevid-" + m_texts->fileVoltages.at(state) + ".png";
    Label2->Visible = lesson().aidOn(Command::Caption);
    if (lesson().aidOn(Command::Labels)) {
        const PictureFrame* frame = std::array{Image1, Image2, Image3, Image4, Image31}.at(state);
        Panel2->Annotations = pictureNames(BandLinesByState.at(state)(), frame->Left, frame->Top,
                                           m_texts->names);
    } else {
        Panel2->Annotations = {};
    }
}

void TForm1::sayState()
{
    const std::size_t state = static_cast<std::size_t>(m_scenePosition + 1);
    lesson().say(m_texts->spokenVoltages.at(state) + ". " + m_texts->sceneDescriptions.at(state));
}
