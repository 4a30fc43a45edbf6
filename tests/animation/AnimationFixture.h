// A started window for driving the bias selector and the tick handlers
// directly. Phase is one variable for the whole process, so every test
// starts it at 0, as the program does.
#pragma once

#include "FormFixture.h"
#include "SceneState.h"

#include <initializer_list>

class AnimationFixture : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        Phase = 0;
    }

    // Moves the selector as the user would; the change event runs the handler.
    void select(int position) { form().ScrollBar1->Position = position; }
    // One position at a time, as with the arrow keys.
    void stepTo(int position)
    {
        while (form().ScrollBar1->Position != position)
            select(form().ScrollBar1->Position + (position > form().ScrollBar1->Position ? 1 : -1));
    }

    PictureFrame& particle(int index) { return *form().Particles[index]; }
    int hiddenCount()
    {
        int hidden = 0;
        for (int i = FirstElectron; i <= LastHole; ++i)
            hidden += particle(i).Visible ? 0 : 1;
        return hidden;
    }
};
