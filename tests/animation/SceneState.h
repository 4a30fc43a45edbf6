// A value copy of everything the bias selector and the animations can
// change: every frame's place and visibility in stacking order, the
// read-out, the timers and the dash phase. Two windows driven along
// different roads can then be compared as a whole.
#pragma once

#include "CurrentIndicator.h"
#include "TForm1.h"

#include <ostream>
#include <string>
#include <vector>

struct FrameState {
    int left = 0;
    int top = 0;
    bool visible = false;
    friend bool operator==(const FrameState&, const FrameState&) = default;
    friend std::ostream& operator<<(std::ostream& out, const FrameState& s)
    {
        return out << '(' << s.left << ", " << s.top << (s.visible ? ", shown)" : ", hidden)");
    }
};

inline FrameState frameState(const PictureFrame& frame)
{
    return {frame.Left, frame.Top, frame.Visible};
}

struct SceneState {
    std::vector<FrameState> frames;  // stacking order, bottom first
    std::string caption;
    bool timer1 = false;
    bool timer2 = false;
    bool timer3 = false;
    int phase = 0;
    friend bool operator==(const SceneState&, const SceneState&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SceneState& s)
    {
        out << '"' << s.caption << "\" timers " << s.timer1 << s.timer2 << s.timer3
            << " phase " << s.phase << " frames";
        for (std::size_t i = 0; i < s.frames.size(); ++i)
            out << " #" << i + 1 << s.frames[i];
        return out;
    }
};

inline SceneState sceneState(const TForm1& f)
{
    SceneState s;
    for (const auto& frame : f.Panel2->scene()->frames())
        s.frames.push_back(frameState(*frame));
    s.caption = f.Label1->Caption.get();
    s.timer1 = f.Timer1->Enabled;
    s.timer2 = f.Timer2->Enabled;
    s.timer3 = f.Timer3->Enabled;
    s.phase = Phase;
    return s;
}

// The 22 particles in table order, index 1 first.
inline std::vector<FrameState> particleStates(TForm1& f)
{
    std::vector<FrameState> states;
    for (int i = FirstElectron; i <= LastHole; ++i)
        states.push_back(frameState(*f.Particles[i]));
    return states;
}
