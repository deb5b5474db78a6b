// The program's main block.
#include "toolkit/application.h"
#include "unit1.h"

int main() {
  Application.Initialize();
  Application.CreateForm(Form1);
  return Application.Run();
}
