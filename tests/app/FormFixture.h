// A freshly started main window, as the program has it before the first
// show: built, create event raised. No display is involved.
#pragma once

#include "TForm1.h"

#include <gtest/gtest.h>
#include <memory>

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_form = std::make_unique<TForm1>();
        Form1 = m_form.get();
        Form1->create();
    }
    void TearDown() override { Form1 = nullptr; }

    TForm1& form() { return *m_form; }

private:
    std::unique_ptr<TForm1> m_form;
};
