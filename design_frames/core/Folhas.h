// Drawing sheets of the design windows: numbered chains of typed lines in metres,
// the extents record of each sheet, and the writers that rule and fill tables.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <vector>

// Kind of a sheet line.
enum LinhaTipo : std::uint8_t {
  Flexao = 0,    // longitudinal bar
  Transv = 1,    // stirrup or transverse bar
  Contorno = 2,  // concrete outline, table ruling
  Cotas = 3,     // dimension line
  Dados = 4,     // text and data
  CFlex = 5,     // cross-section of a bar (a circle)
  FlexaoLP = 6,  // bottom (positive) slab bar
  FlexaoLN = 7,  // top (negative) slab bar
  Metalico = 8,  // steel member
};

// A standard or an additional slab bar.
enum LajeTipo : std::uint8_t { Base = 0, Reforco = 1 };

struct Ponto2D {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct Ponto2D_1 {
  double x = 0, y = 0;
};

// One line of a sheet. A new line is zero-filled: kind Flexao, points at the origin.
struct LineAponta2D {
  Ponto2D Pontos;
  LinhaTipo LineType = Flexao;
  LajeTipo LajeType = Base;
  // An outline of a support (a beam's band, a column) on a plan: the plan's texts keep
  // off it and on their own side of it.
  bool Apoio = false;
  std::int32_t Dn_CFlex = 0;  // bar diameter in mm of a CFlex line
  QString Texto;
  Ponto2D_1 TexPos;
  double TexAng = 0;  // direction of the text in the written file, degrees counter-clockwise
  LineAponta2D* Next = nullptr;
  LineAponta2D* Last = nullptr;
  // A sheet holds millions of lines: they come from a store of their own
  // (workspace/core/ArmazemFixo.h), a freed line's room serving the next.
  static void* operator new(std::size_t n);
  static void operator delete(void* p, std::size_t n) noexcept;
};
using LineApo2D = LineAponta2D*;

// One sheet: the chain starts at PrimeiraLinha; LinhaActual is its last line, the
// empty append point, which is never drawn nor written.
struct FolhaDesenho {
  std::int32_t NumFolha = 0;
  QString Titulo;
  // Height of the sheet's texts in the written file; 0 leaves the window's own. A
  // sheet given one has its texts laid out: each TexPos is the start of the text's
  // baseline, along TexAng.
  double AlturaTexto = 0;
  LineApo2D PrimeiraLinha = nullptr;
  LineApo2D LinhaActual = nullptr;
  // The floors a plan shows, each as its edges on the sheet (on the axes of the beams
  // that carry them): the layout of the plan's texts keeps each bar label inside its
  // bar's floor. Neither drawn nor written.
  std::vector<std::vector<Ponto2D>> Lajes;
  FolhaDesenho* Next = nullptr;
  FolhaDesenho* Last = nullptr;
};

// The extents of one sheet; a new record is "empty": minima 1000, maxima -1000.
struct LimitesFolha {
  std::int32_t NumFolha = 0;
  double XMin = 1000, XMax = -1000, YMin = 1000, YMax = -1000;
  LimitesFolha* Next = nullptr;
  LimitesFolha* Last = nullptr;
};

// How a window's sheets are laid out.
enum class ConvencaoFolha {
  Portico,  // frame design: sheet y upward, extents keep -y, drawing starts after the head
  Placas,   // slab, footing and column windows: y downward, extents keep y, from the head
};

// The sheet list and extents list of one design window. Both lists always end in
// the sheet (and extents record) being filled; a design run finishes with an empty one.
struct ListaFolhas {
  ConvencaoFolha Convencao = ConvencaoFolha::Portico;
  FolhaDesenho* PrimeiraFolha = nullptr;
  FolhaDesenho* FolhaActual = nullptr;
  LimitesFolha* PrimeirosLimites = nullptr;
  LimitesFolha* LimitesActuais = nullptr;
};

// Frees both lists of the window (every sheet with its lines); the pointers become null.
void LibertaFolhas(ListaFolhas& L);
// Appends a new sheet numbered n with one empty head line (also its LinhaActual),
// together with its extents record at the reset values; both become current.
void NovaFolha(ListaFolhas& L, int n, const QString& titulo);
// The room a sheet text takes across, in metres: its characters at 0.035 m, the
// width of wide letters at the sheets' text height of 0.05 m.
inline double LarguraTextoFolha(const QString& t) { return 0.035 * double(t.size()); }
// Links a new zero-filled line after `linha` and makes `linha` point to it.
void NovaLinha2D(LineApo2D& linha);
// Widens the current extents record by (x, y) (y as the caller gives it).
void ActualizaLimitesFolha(ListaFolhas& L, double x, double y);
// One Contorno line from (x1, y1) to (x2, y2) on the current sheet, widening the extents.
void LinhaContornoFolha(ListaFolhas& L, double x1, double y1, double x2, double y2);
// In the frame window the head line of a sheet is never drawn nor written: while the
// head is still the append point, a new line is linked behind it so that the first
// line a writer fills is drawn. Other windows' sheets are left as they are.
void SaltaCabecaFolha(ListaFolhas& L);
// A line of kind t from (x1, y1) to (x2, y2) on the current sheet; both ends widen
// the extents (y as the window's convention keeps it).
void EscreveLinhaFolha(ListaFolhas& L, LinhaTipo t, double x1, double y1, double x2, double y2);
// A text-only line on the current sheet: kind Dados, both ends at the origin, the
// text at (x, y); the extents are left as they are.
void EscreveTextoFolha(ListaFolhas& L, const QString& texto, double x, double y);
// Row n of a six-column table 1 m wide: two horizontals and seven verticals on the
// current sheet, as Contorno lines; each widens the extents.
void DesenhaGrelhaQuadro(ListaFolhas& L, int n, double dy);
// A text of at most 24 characters at (x, y) on the current sheet; the line carries
// only the text (kind Dados, both ends at the text position).
void EscreveTextoQuadro(ListaFolhas& L, const QString& texto, double x, double y);

// Moves each text of a frame sheet from Desde on (the head's successor when null)
// that lies over a line of the drawing (outline, bar, hoop, steel member, the
// square of a cut bar's circle), over a text before it or, in its file, over the
// sheet's title (CaixaTextoFicheiro, CaixaTituloFolha) to the nearest place that
// is clear of all three, at most 3 m across and 0.6 m up or down; a text with no
// clear place, and every text already clear, stays where it is. A text stands on
// its point, centred across, 0.05 m high and LarguraTextoFolha wide.
void AfastaTextosFolha(FolhaDesenho& f, LineApo2D Desde = nullptr);

// A box of a sheet, in sheet metres.
struct CaixaFolha {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The box a frame sheet's title takes in its file: written from the origin, 0.1 m
// high, a character taken 0.09 m wide (a file viewer's font may take 0.9 of the
// height); empty (x1 = x0) for a sheet without a title.
CaixaFolha CaixaTituloFolha(const FolhaDesenho& f);
// The box a frame sheet text may take in its file, whatever the font: it is
// written from a little left of its point and may run 0.9 of its 0.05 m height a
// character: from half its LarguraTextoFolha left of its point to 0.035 m a
// character right of it, 0.05 m up from its point.
CaixaFolha CaixaTextoFicheiro(const QString& Texto, double x, double y);
// A frame sheet whose drawing reaches into its title's box, a line or a text (as
// its file may show it), has the whole drawing moved down until its top stands
// 0.05 m below the title, and its extents record with it; true when it moved.
bool AfastaDoTituloFolha(FolhaDesenho& f, LimitesFolha* Limites);

// First sheet numbered n, or the last sheet when none is; null for an empty list.
FolhaDesenho* ProcuraFolha(const ListaFolhas& L, int n);
// Extents record of sheet n among the records before the last one; null when none.
LimitesFolha* ProcuraLimites(const ListaFolhas& L, int n);
// Numbers of every sheet of the list that has a successor (what a sheet list box shows).
QStringList FolhasListadas(const ListaFolhas& L);
// The first line a window draws or writes (the head, or the head's successor).
LineApo2D PrimeiraLinhaDesenhada(const FolhaDesenho& f, ConvencaoFolha c);
