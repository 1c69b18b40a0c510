// Queries that relate a segment to the bars lying along it: the bar that contains
// it, the next bar of a run, a bar touched inside its length by another's end, and
// the cover of a segment by the bars on it.
//
// They walk a list as the list queries do (from the record given, end record never
// examined) and only read it. ProcuraElementoContendo and the decompositions always
// walk ListaCalculo. Plain distances (DistanciaPontos) throw FalhaNumerica when a
// NaN reaches a comparison; guarded ones (DeterminaDistancia) never fail.
#pragma once

#include <cmath>
#include <memory>

#include "workspace/core/Consultas.h"
#include "workspace/core/Registos.h"

#include <vector>

// First bar of ListaCalculo on which both ends of Pont lie (detour below 0.001 m,
// guarded): writes only its Pontos1, Pontos2 and Ang into *PontAp.
bool ProcuraElementoContendo(const Apontar* Pont, Aponta& PontAp);

// First record of kind Tipo through P (detour below 0.0001 m, guarded) with an end
// closer than Dist to P, no end within 0.0001 m of Q, function Texto[2] = Nome and
// Texto[6] = "Dim"; PontAp := that record.
bool ProcuraElementoDim(Aponta Primeiro, Ponto Q, Ponto P, Def_Car Tipo, const TextoProcurado& Nome,
                        double Dist, Aponta& PontAp);
// The same without the Q and "Dim" conditions. Nome comes before Tipo here.
bool ProcuraElementoComNome(Aponta Primeiro, Ponto P, const TextoProcurado& Nome, Def_Car Tipo, double Dist,
                            Aponta& PontAp);

// Next record of a run: the first record of kind Tipo that does not lie on A-B in
// the direction A to B (within 0.001 m) and has an end closer than 0.001 m to P.
// Entity copy into *PontAp plus PontAp->Next := the record's Next, so the caller
// goes on from there; n := n on entry plus the records of the kind passed, the
// found one included. On failure n and PontAp stay.
bool ProcuraEntidadeNoExtremo(Aponta Primeiro, Ponto A, Ponto B, Ponto P, Def_Car Tipo, Aponta& PontAp, int& n);
// The same among records whose Texto[3] is neither "Contorno" nor "N Contorno";
// the count starts at 0.
bool ProcuraEntidadeNoExtremoSemContorno(Aponta Primeiro, Ponto A, Ponto B, Ponto P, Def_Car Tipo,
                                         Aponta& PontAp, int& n);
// The same among records whose Texto[3] is "N Contorno".
bool ProcuraEntidadeNoExtremoNContorno(Aponta Primeiro, Ponto A, Ponto B, Ponto P, Def_Car Tipo,
                                       Aponta& PontAp, int& n);

// While one lives, the three searches above for bars (Elmnt) over the list it was made for look only at
// the bars with an end near P, in list order, and give the same record and count as the walk. For a run
// of many searches over a list whose records stay as they are meanwhile (a design press); a list with a
// bar end that is not a number or lies beyond 1e9 m, or a search from a record it does not hold, is walked.
class BarrasNosExtremos {
 public:
  explicit BarrasNosExtremos(Aponta Primeiro);
  ~BarrasNosExtremos();
  BarrasNosExtremos(const BarrasNosExtremos&) = delete;
  BarrasNosExtremos& operator=(const BarrasNosExtremos&) = delete;

  struct Dados;

 private:
  std::unique_ptr<Dados> dados;
  BarrasNosExtremos* anterior;
};

// First record of kind Tipo, neither lying inside the bar Pont nor sharing an end
// with it, that has an end inside Pont (a detour through it within 0.00001 m, and,
// when foraMaximo is given, off Pont's line by less than it): P := that end, and
// Falta1 / Falta2 := True when no bar joins P to Pont's Pontos1 / Pontos2.
// P := (0,0,0) and both flags False before the walk.
bool ProcuraInterseccaoBarra(Aponta Primeiro, const Apontar* Pont, Ponto& P, Def_Car Tipo, bool& Falta1,
                             bool& Falta2, double foraMaximo = HUGE_VAL);

// Cover of the segment Pont by the bars of ListaCalculo lying on it (both ends
// within 0.0001 m, strictly shorter), in list order, until their lengths add up to
// the segment's. On success Lista := a new list of pieces (Pontos1, Pontos2, Ang
// and Int[1] = +1 along the segment, -1 against it), which the caller owns and
// frees with LibertaLista. On failure Lista stays.
bool DecompoeEmElementos(const Apontar* Pont, Aponta& Lista);
// The same cover taken over `barras` only: records of ListaCalculo in list order
// that hold every bar lying on a segment of at least 0.0001 m (a spatial search).
// On success Pecas := the pieces in cover order (as the records of Lista above);
// on failure it stays.
bool DecompoeEmElementosEntre(const Apontar* Pont, const std::vector<Aponta>& barras, std::vector<Apontar>& Pecas);
// The same walk; PontAp := the bar of ListaCalculo that completed the cover.
bool DecompoeEmElementos2(const Apontar* Pont, Aponta& PontAp);
// The same over `barras` only (in list order), as DecompoeEmElementosEntre.
bool DecompoeEmElementos2Entre(const Apontar* Pont, const std::vector<Aponta>& barras, Aponta& PontAp);
// As DecompoeEmElementos2, a bar as long as the segment counting too.
bool DecompoeEmElementos3(const Apontar* Pont, Aponta& PontAp);
// The same over `barras` only, as DecompoeEmElementosEntre.
bool DecompoeEmElementos3Entre(const Apontar* Pont, const std::vector<Aponta>& barras, Aponta& PontAp);
