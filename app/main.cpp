// Program entry: the application, its one window, and the event loop.
#include "Application.h"
#include "Languages.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    Application application(argc, argv,
                            {"Skrzevid", SKRZEVID_APP_ID, SKRZEVID_VERSION, languageCodes(), "voltage",
                             {BiasVoltages.begin(), BiasVoltages.end()}});
    application.createForm(Form1);
    return application.run();
}
