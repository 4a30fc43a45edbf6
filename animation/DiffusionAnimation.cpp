// Diffusion current at 0.6 V.
#include "TForm1.h"

void TForm1::Timer3Timer(Component*)
{
}
