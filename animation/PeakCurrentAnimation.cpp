// Peak-current tunnelling at 0.2 V.
#include "TForm1.h"

void TForm1::Timer2Timer(Component*)
{
}
