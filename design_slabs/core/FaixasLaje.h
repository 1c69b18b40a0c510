// Slab strips: the searches for a floor's strips and for the next floor of its
// plane, the walk of a strip every 0.1 m with the envelope of the bar efforts and
// the required steel at both ends of each step, and the marks of the steel zones.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "libraries/Desenho.h"
#include "workspace/core/NumeracaoBarras.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

class LadosDasLajes;

// Searches of one slab design run over the calculation list, so that a run stays
// linear in the size of the list: bar numbers, the interior grillage bars by place,
// the first edge and axes of each floor, and where each floor's strip search got to.
// The searches below use it while one is active (ContextoFaixas::Activo) and walk
// the list otherwise; they give the same answers either way.
class ContextoFaixas {
 public:
  explicit ContextoFaixas(Aponta Primeiro);
  ~ContextoFaixas();
  ContextoFaixas(const ContextoFaixas&) = delete;
  ContextoFaixas& operator=(const ContextoFaixas&) = delete;

  static ContextoFaixas* Activo();

  int Numero(const Apontar* barra) const;
  // Bars of the list whose box (widened by `margem`) holds P, in list order; the
  // interior bars ("N Contorno") or the others.
  void Candidatos(const Ponto& P, bool interiores, std::vector<Aponta>& saida) const;
  // Every bar of the list that may lie on the segment A-B (both ends within the
  // tolerance of the floor-edge cover), in list order; false when the segment is too
  // short, too long or too far out for the cells, and the caller walks the list.
  bool BarrasSobre(const Ponto& A, const Ponto& B, std::vector<Aponta>& saida) const;
  // The first Lajes record named Nome (null when none).
  Aponta PrimeiraAresta(const QString& Nome) const;
  // The floor axes of DeterminaEixosLaje (row 1 the normal).
  const MTX3D& EixosLaje(const QString& Nome);
  // Where the strip search of a floor may start: at first its first interior bar.
  Aponta& CursorFaixa(const QString& Nome);
  // The last interior bar of floor Nome in list order (null when none): the search
  // need not look past it.
  Aponta UltimaFaixa(const QString& Nome) const;
  // The floor's edge records (Lajes) in list order.
  const std::vector<Aponta>& ArestasLaje(const QString& Nome) const;
  // Every floor edge record (Lajes) of the list, in list order.
  const std::vector<Aponta>& Arestas() const { return arestas; }
  // The list's end record.
  Aponta Fim() const { return fim; }

 private:
  struct Grelha;
  Aponta primeiro;
  NumeracaoBarras numeros;
  std::vector<Aponta> barras;  // the list's bars in list order
  std::unique_ptr<Grelha> interiores, outras;
  std::unordered_map<QString, MTX3D> eixos;
  std::unique_ptr<LadosDasLajes> ladosModelo;  // the model's floor edges, read at first need
  std::unordered_map<QString, Aponta> cursores;
  std::unordered_map<QString, std::pair<Aponta, Aponta>> faixas;  // first and last interior bar of a floor
  std::unordered_map<QString, std::vector<Aponta>> arestasLaje;
  std::vector<Aponta> arestas;
  Aponta fim = nullptr;
  ContextoFaixas* anterior;
};

// The first Lajes record named Nome (null when none): from the active search context,
// else by a walk of the calculation list.
Aponta PrimeiraArestaCalculo(const QString& Nome);

// The axes of floor Nome (DeterminaEixosLaje; row 1 the normal), identity when they
// cannot be formed.
MTX3D EixosLajeFaixa(const QString& Nome);

// The bar number of a bar of the calculation list (0 when it is none).
int NumeroBarraPlacas(const Apontar* barra);

// First bar of the calculation list of floor Nome, "N Contorno" and "Not Dim".
bool ProcuraFaixa(const QString& Nome, Aponta& S);
// First floor edge R of another floor, "Not Dim", in the plane of S's floor.
bool ProximaFaixa(const Apontar& S, Aponta& R);
// Both ends of B lie within 0.001 m of the plane through A.Pontos1 with normal n.
bool PontoNoPlano(const Apontar& A, const Apontar& B, const Ponto& n);
// First interior bar with |u.d| > 0.998 on whose segment P lies.
bool ProcuraElementoLaje(const Ponto& P, Aponta& Barra, const Ponto& d);
// The same among the interior bars of floor Laje (Texto[1]).
bool ProcuraElementoLaje(const Ponto& P, Aponta& Barra, const Ponto& d, const Strng& Laje);
// First bar that is not interior with u.d > 0.998 on whose segment P lies.
bool ProcuraElementoBordo(const Ponto& P, Aponta& Barra, const Ponto& d);

// Set by the envelopes below when a section cannot carry its moment (overloaded,
// or too thin for its bars); the strip design clears it before each walk.
extern bool FaixaInsuficiente;

// The strip axes of S (row 1 along the strip) and the window's view angles
// (radians, from EstadoJanelaPlacas.Edit1/Edit2); sets the window's view blocks.
void ProjectaFaixa(const Apontar& S, MTX3D& Eixos, double& AnguloH, double& AnguloV);

// Envelope at x metres from C.Pontos1 of bar number n over every result case and
// column: required areas B and A (cm2), stirrup steel (m2/m) and the largest
// moment magnitude (kNm). Direction 3 bends with Flector.Dir3 as stored, direction 2
// with Flector.Dir2 turned.
void EnvolventeFaixa3(int n, const Apontar& C, double x, double& B, double& A, double& Asw, double& Momento);
void EnvolventeFaixa2(int n, const Apontar& C, double x, double& B, double& A, double& Asw, double& Momento);

// Walks the strip from S in steps of Passo along row 1 of A, filling one sample per
// step from Sentinela on; returns the new end record in Sentinela. Each bar
// entered is marked "Dim". The strip ends at the edge of S's floor.
void PercorreFaixa(Aponta S, PontoDimensionamento*& Sentinela, const MTX3D& A, double Passo, const MTX3D& A2);

// Sets the eight zone marks of the samples from Primeiro to the end record and
// returns the last sample (null for none) and the largest-magnitude areas.
void MarcaZonasMomento(PontoDimensionamento* Primeiro, PontoDimensionamento*& Ultimo, double& EN3, double& EP3,
                       double& EN2, double& EP2);
