// Program entry: the application, its one window, and the event loop.
#include "Languages.h"
#include "TForm1.h"

// The front end this build puts the window on: the desktop's or the page's.
#ifdef __EMSCRIPTEN__
#include "web/Application.h"
#else
#include "qt/Application.h"
#endif

int main(int argc, char** argv)
{
    Application application(argc, argv,
                            {"Skrzevid", SKRZEVID_APP_ID, SKRZEVID_VERSION, languageCodes(), "voltage",
                             {BiasVoltages.begin(), BiasVoltages.end()}, "a tunnel diode at five bias voltages",
                             "skrzevid"});
    application.createForm(Form1);
    return application.run();
}
