// Reverse-bias tunnelling at -0.1 V.
#include "TForm1.h"

void TForm1::Timer1Timer(Component*)
{
}
