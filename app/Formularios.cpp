// Creation of the sixteen windows in the program's order.
#include "app/Formularios.h"

#include "analysis/ui/Combinacoes.h"
#include "analysis/ui/Form9_Unit.h"
#include "analysis/ui/Sismo.h"
#include "app/Creditos.h"
#include "app/Intro.h"
#include "design_frames/ui/Dim_Betao.h"
#include "design_slabs/ui/Dim_Fundacoes.h"
#include "design_slabs/ui/Dim_Pilares.h"
#include "design_slabs/ui/Dim_Placas.h"
#include "properties/ui/Apoios.h"
#include "properties/ui/Carga.h"
#include "properties/ui/Geometria.h"
#include "properties/ui/Laje.h"
#include "properties/ui/Pontuais.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Opcoes.h"
#include "workspace/ui/Teste3d.h"

void CriaFormularios() {
  // The opening window first, so it is the application's main window; Form1's
  // creation reads the configuration and the document named on the command line.
  Form15 = new TForm15();
  Form1 = new TForm1();
  Form2 = new TForm2();
  Form3 = new TForm3();
  Form4 = new TForm4();
  Form5 = new TForm5();
  Form6 = new TForm6();
  Form7 = new TForm7();
  Form8 = new TForm8();
  Form9 = new TForm9();
  Form10 = new TForm10();
  Form11 = new TForm11();
  Form12 = new TForm12();
  Form13 = new TForm13();
  Form14 = new TForm14();
  Form16 = new TForm16();
  LigaFechos();
}
