// AutoCAD R12 DXF output of the design windows: the number and text forms, the
// entity and layer writers, the 3D wire model of the structure and one drawing
// per sheet. Files are built in memory and written whole by the caller.
#pragma once

#include "design_frames/core/Folhas.h"
#include "workspace/core/Registos.h"

#include <QByteArray>
#include <QStringList>
#include <QString>
#include <functional>
#include <vector>

// A real in the fixed 23-character form: sign (blank or "-"), d.dddddddddddddd,
// "E", exponent sign and four digits, rounded to 15 significant digits.
// NaN is 20 blanks and "Nan"; infinities 19 blanks and "+Inf" / "-Inf".
QString RealDxf(double v);
// A text value as the file stores it: control characters become blanks, then
// Windows-1252 with "?" for every character that code page lacks.
QByteArray TextoDxf(const QString& s);

// The writers append one item to the file image, each line ended by CR LF. An
// entity with a number that is not finite is left out: the writer appends nothing
// and answers false. An empty layer name is written as "0".
bool InsereLinhaDxf_3D(QByteArray& FileStr, const Ponto& P1, const Ponto& P2);
bool InsereLinhaDxf_2D(QByteArray& FileStr, const QString& Layer, double x1, double y1, double x2, double y2);
bool InsereCirculoDxf_2D(QByteArray& FileStr, const QString& Layer, double x1, double y1, double raio);
bool InsereTextoDxf(QByteArray& FileStr, const QString& Text, const QString& Layer, double h_text, double x1,
                    double y1, double z1, double angulo = 0);
// One record of the LAYER table: name, flags 0, colour, line type "Continuous".
void InsereLayerDxf(QByteArray& FileStr, const QString& Layer, int Cor);

// The window whose sheets are written.
enum class JanelaDxf { Portico, Placas, Fundacoes };

// Width in pixels of a text in the default font at 5 points.
using LarguraTextoDxf = std::function<double(const QString&)>;

struct CamadaDxf {
  const char* nome;
  int cor;
};
// The layers a sheet file of the window declares, in order.
std::vector<CamadaDxf> CamadasDxf(JanelaDxf j);

// The structure file: every bar (Elmnt) of the list as a box of twelve 3D lines of
// its width and depth around its axis. `omitidas` counts the bars left out for a
// number that is not finite.
QByteArray Dxf3D(Aponta lista, int& omitidas);

// How the sheet files of a window write their texts: the longest text written, the
// turn of the sheet's y into the file's (frame sheets are y up, as the file is; the
// others are drawn y down), the height of every text and how far below its point a
// text of a sheet not laid out stands (on the slab, footing and column sheets a text
// hangs below its point).
struct EscritaTextos {
  int maxTexto = 99;
  double sy = 1, altura = 0.05, baixa = 0;
  bool arrumada = false;  // the sheet's texts were laid out: TexPos is each baseline's start
};
EscritaTextos EscritaTextosFolha(const FolhaDesenho& folha, JanelaDxf j);
// One text as its file writes it: the start of its baseline in the file's axes
// (metres, y up), its height and its direction (degrees counter-clockwise).
struct TextoFicheiro {
  QString texto;
  double x = 0, y = 0, altura = 0.05, angulo = 0;
};
// The text of line l as the file writes it; false when the line writes none (no text,
// or one longer than the file takes). A sheet not laid out has its texts moved left by
// 0.004 x the width `largura` gives (none without it), about half of their length.
bool TextoNoFicheiro(const LineAponta2D& l, const EscritaTextos& e, const LarguraTextoDxf& largura, TextoFicheiro& t);
// The sheet's title as its file writes it: at the origin, 0.1 m high.
TextoFicheiro TituloNoFicheiro(const FolhaDesenho& folha);
// The width the design windows measure texts by: pixels of the text in the default
// font at 5 points on a 640 x 480 scratch picture.
double LarguraTextoDxfPadrao(const QString& texto);

// One sheet file: the layer table, the title on "Dados" and the sheet's lines, shown
// as the window shows them (slab and footing sheets, drawn y down, have their y
// turned; their texts stand one text height below their point).
// `camada` is the layer of the line before (kept from one sheet to the next of one
// press); `omitidas` counts the entities left out for a number that is not finite.
QByteArray DxfFolha(const FolhaDesenho& folha, JanelaDxf j, QString& camada, const LarguraTextoDxf& largura,
                    int& omitidas);

// "FileProject01_3D.dxf".
QString NomeDxf3D();
// "FileProject01_2D_" / "FileProject01_Plate_2D_" / "FileProject01_Fund_2D_" + n + ".dxf".
QString NomeDxfFolha(JanelaDxf j, int n);

// The numbers of the files of window j's sheet set in `pasta` numbered past
// `ultima` ("FileProject01_2D_12.dxf" is 12), ascending: what an earlier press left
// past this press's last sheet.
std::vector<int> FolhasAlem(JanelaDxf j, const QString& pasta, int ultima);

// Where the bar section of a CFlex line with first point (x1, y1) is drawn: its
// centre on the frame window's screen (pixels) and in the DXF file (metres). The
// point stands for the sheet point (-x1, -y1) in both, so a bar drawn into a
// section outline is inside it on screen and in the file alike.
struct CentrosCFlex {
  double ecraX, ecraY;  // pixels
  double dxfX, dxfY;    // metres
};
CentrosCFlex CentroCFlex(double x1, double y1, double escala, double panX, double panY);

// The "Dxf" press of a window: its questions, then the files written through the
// checked write into PastaTemporaria. The frame window asks for the structure file
// (every bar of `lista`) and then for the sheets; the slab and footing windows ask
// for the sheets only. Every sheet but the last (empty) one gets a file. A failed
// write shows an error box naming the file and ends the press (files written
// before stay). Entities left out for a number that is not finite are reported
// in `mensagens`, one line per file. When every sheet is written, the files of the
// set numbered past the last sheet (an earlier, longer design's) are removed through
// the checked remove and `mensagens` says how many.
void ComandoDxf(JanelaDxf j, Aponta lista, const ListaFolhas& L, const LarguraTextoDxf& largura,
                QStringList& mensagens);
