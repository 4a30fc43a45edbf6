// Program entry: the application, its one window, and the event loop.
#include "Application.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    Application application(argc, argv, SKRZEVID_APP_ID);
    application.createForm(Form1);
    return application.run();
}
