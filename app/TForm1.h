// The main window: the scene panel with its 44 picture frames, the control
// panel with the voltage read-out and the bias selector, the three animation
// timers, the particle table and the handlers that drive them all; under
// the scene, shown when a person asks, a caption that says what it shows.
// The handlers are defined beside the part of the program they belong to:
// FormCreate with the particle table here, the rest under animation/.
#pragma once

#include "Form.h"
#include "Label.h"
#include "Panel.h"
#include "ParticleTable.h"
#include "ProgramTexts.h"
#include "PictureFrame.h"
#include "ScrollBar.h"
#include "Timer.h"

#include <array>

// The bias voltages, by selector position from -1: what a screen reader
// says of the selector, and what a start may ask for.
inline constexpr std::array<double, 5> BiasVoltages{-0.1, 0.0, 0.2, 0.4, 0.6};

class TForm1 : public Form {
public:
    // `now` is the clock's real time; the system's steady clock by default.
    explicit TForm1(Clock::Source now = {});

    Panel* Panel2;  // the scene; its client coordinates are scene coordinates
    Panel* Panel1;  // the controls, over the scene's bottom-left corner
    Label* Label1;
    ScrollBar* ScrollBar1;
    Label* Label2;  // the caption: the present state's description
    Timer* Timer1;
    Timer* Timer2;
    Timer* Timer3;

    PictureFrame *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8,
        *Image9, *Image10, *Image11, *Image12, *Image13, *Image14, *Image15, *Image16,
        *Image17, *Image18, *Image19, *Image20, *Image21, *Image22, *Image23, *Image24,
        *Image25, *Image26, *Image27, *Image28, *Image29, *Image30, *Image31, *Image32,
        *Image33, *Image34, *Image35, *Image36, *Image37, *Image38, *Image39, *Image40,
        *Image41, *Image42, *Image43, *Image44;

    ParticleTable<PictureFrame*> Particles;
    ParticleTable<int> HomeLeft;

    void FormCreate(Component* Sender);
    void ScrollBar1Change(Component* Sender);
    void Timer1Timer(Component* Sender);
    void Timer2Timer(Component* Sender);
    void Timer3Timer(Component* Sender);

    void PlaceParticlesHome();

    // The words of the language the form speaks now.
    [[nodiscard]] const ProgramTexts& texts() const { return *m_texts; }

private:
    void createFrames();
    void speak(std::size_t language);  // every word, into languages()[language]
    // The words of the state on show, in the language spoken: the read-out,
    // the description, the caption and the names on the picture.
    void showWords();
    void sayState();  // to the voice, where it is on

    const ProgramTexts* m_texts = nullptr;

    // The selector position whose bias state the scene was last switched to
    // (the opening scene is that of 0). A change that skips positions steps
    // through the ones between this and the new position.
    int m_scenePosition = 0;
};

// The one main window, valid from before its create event until exit.
extern TForm1* Form1;
