// The main window's layout: every component with its settings, and every
// picture frame in stacking order, bottom first.
#include "TForm1.h"

#include "Languages.h"
#include "PictureSet.h"

// The constructor below does not assign this, so code that runs while the form is being built has
// to use its own this pointer.
TForm1* Form1 = nullptr;

namespace {

const FontSpec ReadOutFont{{"Times New Roman", "Liberation Serif"}, GenericFamily::Serif, 16, true};
// The caption is read from across a classroom: a plain sans-serif face.
const FontSpec CaptionFont{{"Liberation Sans", "DejaVu Sans"}, GenericFamily::SansSerif, 15, false};
// The guided tour's panel, in the caption's face, a little smaller: it
// says more, and is read from nearer.
const FontSpec TourFont{{"Liberation Sans", "DejaVu Sans"}, GenericFamily::SansSerif, 14, false};
// Four lines of the longest description, wrapped to the scene's width.
constexpr int CaptionHeight = 104;
// The same 8 as the left and top of the band diagrams in Frames. A wider margin leaves less width
// to wrap in, so CaptionHeight has to be checked along with it.
constexpr int CaptionMargin = 8;

// Turns a handler method into a plain callable that an event can hold. The closure keeps the bare
// form pointer and owns nothing, so it must not be called once the form is gone.
NotifyEvent bind(TForm1* form, void (TForm1::*handler)(Component*))
{
    return [form, handler](Component* sender) { (form->*handler)(sender); };
}

// Names its frame and its picture by pointer to member, so the table needs neither a form nor a
// built picture set; createFrames brings the two objects in.
struct FrameRow {
    // Every image pointer of the form needs a row: the class gives them no initial value, so one
    // without a row would stay indeterminate.
    PictureFrame* TForm1::*frame;
    PictureSet::Picture PictureSet::*picture;
    // The visible flags make up the opening scene at 0 V: Image2 with Bands00 and Image29 with
    // Curve00 are on, the other diagrams and curves off. This has to agree with m_scenePosition
    // and the selector, which both start at 0.
    FrameLayout layout;  // left, top, width, height, visible, transparent
};

// Stacking order: each row lies over the rows before it.
const FrameRow Frames[] = {
    {&TForm1::Image4, &PictureSet::Bands04, {8, 8, 857, 353, false, false}},
    {&TForm1::Image1, &PictureSet::BandsM01, {8, 8, 857, 353, false, false}},
    {&TForm1::Image2, &PictureSet::Bands00, {8, 8, 846, 353, true, false}},
    {&TForm1::Image29, &PictureSet::Curve00, {512, 320, 257, 169, true, false}},
    {&TForm1::Image3, &PictureSet::Bands02, {8, 8, 856, 353, false, false}},
    {&TForm1::Image30, &PictureSet::Curve02, {512, 320, 257, 169, false, false}},
    {&TForm1::Image31, &PictureSet::Bands06, {8, 8, 857, 353, false, false}},
    {&TForm1::Image32, &PictureSet::Curve04, {512, 320, 257, 169, false, false}},
    {&TForm1::Image33, &PictureSet::PlusSign, {32, 120, 49, 49, false, false}},
    {&TForm1::Image34, &PictureSet::MinusSign, {800, 120, 49, 49, false, false}},
    {&TForm1::Image35, &PictureSet::Curve06, {512, 320, 257, 169, false, false}},
    {&TForm1::Image36, &PictureSet::CurveM01, {512, 320, 257, 169, false, false}},
    {&TForm1::Image5, &PictureSet::PlusSign, {800, 120, 49, 49, false, false}},
    {&TForm1::Image6, &PictureSet::MinusSign, {32, 120, 49, 49, false, false}},
    {&TForm1::Image9, &PictureSet::HoleSprite, {360, 184, 17, 17, true, true}},
    {&TForm1::Image7, &PictureSet::HoleSprite, {296, 184, 17, 17, true, true}},
    {&TForm1::Image8, &PictureSet::HoleSprite, {328, 184, 17, 17, true, true}},
    {&TForm1::Image28, &PictureSet::ElectronSprite, {755, 208, 17, 17, true, true}},
    {&TForm1::Image27, &PictureSet::ElectronSprite, {723, 208, 17, 17, true, true}},
    {&TForm1::Image26, &PictureSet::ElectronSprite, {691, 208, 17, 17, true, true}},
    {&TForm1::Image24, &PictureSet::ElectronSprite, {627, 208, 17, 17, true, true}},
    {&TForm1::Image22, &PictureSet::HoleSprite, {263, 184, 17, 17, true, true}},
    {&TForm1::Image21, &PictureSet::HoleSprite, {231, 184, 17, 17, true, true}},
    {&TForm1::Image20, &PictureSet::HoleSprite, {199, 184, 17, 17, true, true}},
    {&TForm1::Image25, &PictureSet::ElectronSprite, {659, 208, 17, 17, true, true}},
    {&TForm1::Image23, &PictureSet::ElectronSprite, {595, 208, 17, 17, true, true}},
    {&TForm1::Image19, &PictureSet::HoleSprite, {167, 184, 17, 17, true, true}},
    {&TForm1::Image18, &PictureSet::HoleSprite, {135, 184, 17, 17, true, true}},
    {&TForm1::Image17, &PictureSet::HoleSprite, {103, 184, 17, 17, true, true}},
    {&TForm1::Image16, &PictureSet::ElectronSprite, {464, 204, 17, 17, true, true}},
    {&TForm1::Image15, &PictureSet::ElectronSprite, {488, 208, 17, 17, true, true}},
    {&TForm1::Image14, &PictureSet::ElectronSprite, {512, 208, 17, 17, true, true}},
    {&TForm1::Image13, &PictureSet::ElectronSprite, {544, 208, 17, 17, true, true}},
    {&TForm1::Image12, &PictureSet::ElectronSprite, {568, 208, 17, 17, true, true}},
    {&TForm1::Image11, &PictureSet::HoleSprite, {410, 188, 17, 17, true, true}},
    {&TForm1::Image10, &PictureSet::HoleSprite, {392, 184, 17, 17, true, true}},
    {&TForm1::Image37, &PictureSet::CircuitPicture, {232, 312, 193, 177, true, false}},
    {&TForm1::Image38, &PictureSet::ReversedBattery, {312, 433, 33, 57, false, false}},
    {&TForm1::Image41, &PictureSet::DashStripH, {254, 341, 57, 3, false, true}},
    {&TForm1::Image39, &PictureSet::DashStripV, {246, 350, 3, 105, false, true}},
    {&TForm1::Image43, &PictureSet::DashStripH, {246, 459, 57, 3, false, true}},
    {&TForm1::Image44, &PictureSet::DashStripH, {336, 459, 57, 3, false, true}},
    {&TForm1::Image40, &PictureSet::DashStripV, {406, 342, 3, 105, false, true}},
    {&TForm1::Image42, &PictureSet::DashStripH, {352, 341, 57, 3, false, true}},
};

} // namespace

// Components come first, then the lesson's links to them, then the words, and the handlers last,
// so a change or tick during the set-up finds no handler to call. The parameter is moved from here
// and must not be read in the body.
TForm1::TForm1(Clock::Source now)
    : Form("Skrzevid", {52, 31, 887, 523}, White, std::move(now))
{
    // Comes first because createFrames dereferences its scene and Label2 takes its place and width
    // from its bounds.
    Panel2 = make<Panel>(nullptr, Rect{0, 0, 873, 489}, White, Bevel::None, true);
    createFrames();
    // 368 + 121 = 489, the height of Panel2, so the controls end flush with the scene's bottom
    // edge.
    Panel1 = make<Panel>(nullptr, Rect{0, 368, 185, 121}, SkyBlue, Bevel::Raised);
    Label1 = make<Label>(Panel1, Rect{55, 45, 77, 19}, "", ReadOutFont, SkyBlue);
    // Positions run from -1 to 3 and start at 0. Position + 1 is the index into BiasVoltages and
    // the texts kept by state: position 1 gives index 2, which is 0.2 V. A changed range needs
    // those tables changed too.
    ScrollBar1 = make<ScrollBar>(Panel1, Rect{32, 72, 121, 17}, -1, 3, 0);
    Label2 = make<Label>(nullptr, Rect{0, Panel2->bounds().bottom(), Panel2->bounds().width, CaptionHeight},
                         "", CaptionFont, White, Label::Wrap, CaptionMargin);
    // Only a starting value: speak(0) below reaches showWords, which sets it again from the
    // Caption aid.
    Label2->Visible = false;
    Timer1 = make<Timer>(100, false);
    Timer2 = make<Timer>(150, false);
    Timer3 = make<Timer>(150, false);

    ActiveControl = ScrollBar1;
    // A screen reader names the read-out by its text and speaks the
    // selector's value in volts; the selector's description is the read-out.
    ScrollBar1->AccessibleValues = {BiasVoltages.begin(), BiasVoltages.end()};
    lesson().ValueSelector = ScrollBar1;  // what --voltage sets
    ScrollBar1->ValueLabel = Label1;
    lesson().Described = Panel2;  // the help says what the picture shows now
    lesson().TourFont = TourFont;
    // The names go in the order of languages(), because the index that comes back through
    // OnLanguage is used by speak to look up that same list. Sorting or skipping here would select
    // the wrong language.
    for (const ProgramTexts* texts : languages())
        lesson().Languages.all.push_back(texts->language);
    lesson().OnLanguage = [this](std::size_t language) { speak(language); };
    // Switching an aid changes neither state nor language, so it is enough to write the present
    // words again.
    lesson().OnAids = [this] { showWords(); };
    // Sets m_texts, which is null until now and which showWords reads without a check. It needs
    // the labels, the selector, the panel and the frames to exist already. With m_scenePosition at
    // 0 it shows the texts at index 1, those of 0 V.
    speak(0);
    OnCreate = bind(this, &TForm1::FormCreate);
    ScrollBar1->OnChange = bind(this, &TForm1::ScrollBar1Change);
    Timer1->OnTimer = bind(this, &TForm1::Timer1Timer);
    Timer2->OnTimer = bind(this, &TForm1::Timer2Timer);
    Timer3->OnTimer = bind(this, &TForm1::Timer3Timer);
}

void TForm1::createFrames()
{
    Scene& scene = *Panel2->scene();
    const PictureSet& set = pictures();
    // Adds the frames in table order, which is what makes the table's order the stacking order.
    // The first row, for example, sets Image4 to a new frame showing Bands04.
    for (const FrameRow& row : Frames)
        this->*row.frame = scene.addFrame(row.layout, set.*row.picture);
}
