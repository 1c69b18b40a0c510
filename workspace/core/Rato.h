// Mouse work on the main view without the window: the cursor's model point, the
// pixel classes the picking relies on, the bar pick on the projected view, the box
// selection, the selection helpers and the bar or floor edge that follows the cursor.
#pragma once

#include "workspace/core/Auxiliares.h"
#include "workspace/core/Desfazer.h"
#include "workspace/core/Registos.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// ---- State of the mouse and the drawing tools ----
// The last record of the model list is a bar or floor edge whose second end still
// follows the cursor.
extern bool ElementoIniciado;
// Pan anchor: cursor minus the pan offsets at the press that starts a pan (pixels).
extern double ArrastoX, ArrastoY;
// Rubber-band box in progress and its corners (pixels of the view).
extern bool BoxActiva;
extern QPoint CantoBox1, CantoBox2;
// The record being drawn and its journal record (valid only while it is still the
// last of the model list, see RegistoVivoValido).
extern Aponta RegistoVivo;
extern RegistoDesfazer* DesfazerVivo;

// Start values of the state above.
void ReiniciaEstadoRato();

// ---- Cursor and pixels ----
// The model point under pixel (X, Y) in the plane facing the viewer through the
// work-plane point, and the view-plane metres u, v (v downward). False, with
// nothing written, when the view scale is not positive and finite.
bool PontoDoCursor(double X, double Y, Ponto& P, double& u, double& v);

enum class CorPixel { Preto, Branco, Vermelho, Outra };
// The class of the pixel (X, Y) of Imagem; Outra outside the picture.
CorPixel CorEm(const QImage& Imagem, int X, int Y);

// Snaps P to the node under (u, v) of the model list (flag 0 with "Projecting"
// ticked, else 1). P stays when there is none.
bool SnapNo(double u, double v, bool Projectando, Ponto& P);

// ---- Picking and selection ----
// Bar pick on the projected view: the first bar of Primeiro in list order whose
// projection passes within the pick rule of (u, v) and, unless flag is 0, whose
// in-plane answer equals flag. Outputs x1, x2, y1, y2 (all 0 when none); a copy of
// the bar fills the end record Fim, which moves to a fresh end record.
bool ProcuraElmntProjectado(const Ponto& VectorVista1, const Ponto& OrigemVista, const Ponto& VectorVista3,
                            const Ponto& VectorVista4, Aponta Primeiro, double H, double V, double PlanoX,
                            double PlanoY, double PlanoZ, double u, double v, double& x1, double& x2,
                            double& y1, double& y2, Aponta& Fim, std::uint8_t flag);
// True when the list holds a record of R's kind with exactly R's two ends, in
// the same orientation.
bool JaSeleccionado(Aponta Primeiro, const Apontar* R);
// Frees the selection and starts a new one of one empty end record.
void LimpaSeleccao();

// How far from its drawn line a press still picks a bar, in pixels.
inline constexpr double RaioPicagemBarra = 3.0;
// The bar of the model list whose projection passes nearest the view-plane point
// (u, v), within `raio` metres, on a visible layer and, unless flag is 0, whose
// in-plane answer equals flag; of bars equally near, the first in list order. Its
// projected ends go to x1, x2, y1, y2 (all 0 when none).
Aponta ProcuraBarraPerto(double u, double v, double raio, std::uint8_t flag, double& x1, double& x2, double& y1,
                         double& y2);
// The press pick of a bar: the bar within RaioPicagemBarra pixels of (u, v),
// whatever colour it is drawn in, is appended to the selection and highlighted
// green on Imagem. Returns the selection record of the pick, or nullptr.
Aponta PicaBarra(QImage& Imagem, double u, double v, bool Projectando);

// Keeps a copy of the selection and puts it back when it goes, for the commands
// that use the selection list as their scratch list: the engineer's selection
// stays what the view shows.
class SeleccaoGuardada {
 public:
  SeleccaoGuardada();
  ~SeleccaoGuardada();
  SeleccaoGuardada(const SeleccaoGuardada&) = delete;
  SeleccaoGuardada& operator=(const SeleccaoGuardada&) = delete;

 private:
  std::vector<Apontar> copias_;
};

// Draws every record of the selection highlighted on Imagem (bars and supports
// green, nodal loads a lighter green), so that a redraw shows exactly what is
// selected.
void RealcaSeleccao(QImage& Imagem);

// Box selection on Imagem (see TForm1::SeleccionaBox). NovaCopia is called for each
// record the box adds to the selection.
void SeleccionaBoxImagem(QImage& Imagem, QPoint Box1, QPoint Box2, bool SoSeleccionados,
                         const std::function<void(const Apontar&)>& NovaCopia);

// ---- The record that follows the cursor ----
// True while the remembered record is still the last of the model list and its
// journal record the newest; otherwise ElementoIniciado becomes False.
bool RegistoVivoValido();
// A drawing click at P: a bar (Laje false) or an edge of the floor NomeNovaLaje,
// one new undo group. A live record first gets its second end at P.
void CliqueDesenho(bool Laje, const Ponto& P, bool ComCamadas);
// The live record's second end (and its journal record's) := P. False when nothing
// is being drawn.
bool MoveRegistoVivo(const Ponto& P);
// The live record is finished: it stays in the model and nothing follows the cursor
// any more (ElementoIniciado False).
void EsqueceRegistoVivo();
// Takes the live record and its journal record away and lowers NivelDesfazer.
bool RemoveRegistoVivo();
// The floor boundary closes when InicioLaje is still in the model list and its
// first point equals the second point of the last finished edge exactly.
bool LajeFecha();
