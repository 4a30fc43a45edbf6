// A guided tour: a walk through stops, each at a value of the form's
// selector, where the tour says what to look at and asks one question with
// a few answers. A chosen answer brings its feedback: why it is right, or a
// hint, after which the student may try again; once the right answer is
// found the tour goes on. At the end it sums up and says how many questions
// were answered right at the first try. Nothing of the student is kept.
//
// The tour only walks and counts; the lesson moves the selector, shows the
// names and the caption for as long as it lasts, and speaks.
#pragma once

#include "Raster.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct TourAnswer {
    std::string text;
    std::string feedback;  // why it is right; for a wrong one, a hint
};

struct TourStop {
    int position = 0;  // of the selector
    std::string title; // the state in a few words: "0.2 V: the peak current"
    std::string look;  // what to look at, in two or three sentences
    std::string question;
    std::vector<TourAnswer> answers;  // in the order shown
    std::size_t right = 0;            // the right answer's index
};

// The tour's own words, beside its stops'.
struct TourWords {
    std::string title;           // "Guided tour"
    std::string stopHeading;     // "Stop {number} of {count}: {title}"
    std::string next;            // "Next"
    std::string toSummary;       // Next at the last stop
    std::string leave;           // "End the tour"
    std::string close;           // Leave at the summary
    std::string summaryHeading;
    std::string summary;         // the stops' states in the order of the curve
    std::string score;           // "{right} of {count} questions right at the first try."
};

// The panel's look, the same in every front end: a band under the form's
// controls, as high as the longest stop of any language needs; three columns
// read left to right (what to look at and the question; the answers; the
// feedback and the buttons), at a margin and a gap in form pixels; the
// feedback in green where the answer is right and in brown where it is a
// hint, which its words say too.
inline constexpr int TourPanelHeight = 232;
inline constexpr int TourPanelColumns = 3;
inline constexpr int TourPanelMargin = 8;
inline constexpr int TourPanelGap = 12;
inline constexpr Rgb TourRightColour{0x1a, 0x6b, 0x1a};
inline constexpr Rgb TourHintColour{0x9c, 0x3d, 0x00};

// What a front end's panel shows of the tour now.
struct TourPanelContent {
    std::string heading;
    std::string text;                  // the stop's look, or the summary
    std::string question;              // empty at the summary
    std::vector<std::string> answers;  // empty at the summary
    std::optional<std::size_t> chosen;
    std::string feedback;              // the chosen answer's, or the score at the summary
    bool right = false;                // the feedback is the right answer's
    std::string next;                  // empty at the summary
    bool nextEnabled = false;
    std::string leave;

    // Whether it asks another question than `shown` did, or the same in
    // another language: its answers are then new, none of them chosen on
    // screen yet, and the keyboard may go to the first.
    [[nodiscard]] bool asksAnew(const TourPanelContent& shown) const
    {
        return heading != shown.heading || answers != shown.answers;
    }

    friend bool operator==(const TourPanelContent&, const TourPanelContent&) = default;
};

class Tour {
public:
    std::vector<TourStop> Stops;  // set by the program, in its language
    TourWords Words;

    [[nodiscard]] bool shown() const { return m_shown; }
    // The stop on show; Stops.size() at the summary.
    [[nodiscard]] std::size_t stopIndex() const { return m_at; }
    [[nodiscard]] bool atSummary() const { return m_shown && m_at == Stops.size(); }
    [[nodiscard]] const TourStop* currentStop() const
    {
        return m_shown && m_at < Stops.size() ? &Stops[m_at] : nullptr;
    }
    [[nodiscard]] std::optional<std::size_t> chosen() const { return m_chosen; }
    // Whether the stop's right answer has been found, so that Next goes on.
    [[nodiscard]] bool canGoOn() const;
    [[nodiscard]] std::size_t rightAtFirstTry() const { return m_rightAtFirstTry; }

    // From the first stop, the count at nothing.
    void open();
    void close() { m_shown = false; }
    // An answer of the stop on show; false where it changes nothing (the
    // same answer again, one past the last, or none to choose).
    bool choose(std::size_t answer);
    // On to the next stop, or the summary after the last; false where the
    // right answer is not yet found.
    bool nextStop();

    [[nodiscard]] TourPanelContent panel() const;
    // What the voice says on arriving: the stop's look and question, or the
    // summary and the score.
    [[nodiscard]] std::string arrival() const;

private:
    [[nodiscard]] std::string score() const;

    bool m_shown = false;
    std::size_t m_at = 0;
    std::optional<std::size_t> m_chosen;
    bool m_triedAtThisStop = false;
    std::size_t m_rightAtFirstTry = 0;
};
