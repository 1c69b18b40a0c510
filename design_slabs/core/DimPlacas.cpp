// Strip design and the slab window's design run.
#include "design_slabs/core/DimPlacas.h"

#include "design_frames/core/Armaduras.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/Progresso.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "design_slabs/core/ArmadurasLaje.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "design_slabs/core/PlantasPlacas.h"
#include "design_slabs/core/VigotasLaje.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <cmath>
#include <unordered_set>
#include <vector>

namespace {

const Strng NotDim("Not Dim");
const Strng Dim("Dim");
const Strng NContorno("N Contorno");

bool Positivo(double v) { return std::isfinite(v) && v > 0; }

// An interior bar the design can work on: a section, strengths and finite ends.
bool BarraDimensionavel(const Apontar& r) {
  return Positivo(r.Int[2]) && Positivo(r.Int[3]) && Positivo(r.Int[11]) && Positivo(r.Int[12]) &&
         DadosFinitos(r);
}

// Moves the strip's bar list to the end of the slab-wide list (also when empty).
void JuntaListaFaixa(Armadura& Lista, Armadura& Fim) {
  EntregaArmaduras(Lista, Fim, ListaArmadurasCorrente, FimListaArmadurasCorrente);
}

int ContaArmaduras(Armadura a) {
  int n = 0;
  for (; a && a->Next; a = a->Next) ++n;
  return n;
}

// The interior bars with an end at P (0.001 m) that are not pieces of the strip
// A-B, in list order.
std::vector<Aponta> ConcorrentesNoExtremo(const Ponto& A, const Ponto& B, const Ponto& P) {
  std::vector<Aponta> candidatos, v;
  if (ContextoFaixas* c = ContextoFaixas::Activo()) {
    c->Candidatos(P, true, candidatos);
  } else {
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Elmnt && r->Texto[3] == NContorno) candidatos.push_back(r);
  }
  const double AB = DeterminaDistancia(A, B);
  for (Aponta r : candidatos) {
    const double excesso = AB - DeterminaDistancia(r->Pontos1, A) - DeterminaDistancia(B, r->Pontos2) -
                           DeterminaDistancia(r->Pontos1, r->Pontos2);
    if (std::fabs(excesso) <= 0.001) continue;  // a piece of the strip itself
    if (DeterminaDistancia(r->Pontos1, P) < 0.001 || DeterminaDistancia(r->Pontos2, P) < 0.001) v.push_back(r);
  }
  return v;
}

// The end record of the strip S at node P: classified by the interior bars met
// there until one continues the strip; "Terminal" with S's own section when none
// set a class.
void ClassificaExtremo(const Apontar& S, int NS, const MTX3D& A, const Ponto& P, const Ponto& Inicio,
                       const Ponto& Fim, ConcorreNo& R) {
  R = ConcorreNo{};
  const Strng continuo1("Continuo 1"), continuo2("Continuo 2"), perpendicular("Perpendicular"), nada("Nada");
  for (Aponta C : ConcorrentesNoExtremo(Inicio, Fim, P)) {
    if (R.Tipo == continuo1 || R.Tipo == continuo2 || R.Tipo == perpendicular) break;
    const int nC = NumeroBarraPlacas(C);
    double a11 = 0, a21 = 0, a31 = 0, a33 = 0;
    AngulosConcorrenciaPlacas(A, nC, a11, a21, a31, a33);
    ClassificaConcorrenciaPlacas(S, *C, P, R, nC, C->Int[2], C->Int[3], a11, a21, a31, a33);
  }
  if (R.Tipo == nada) PreencheConcorreNoPlacas(R, S.Pontos1, S.Pontos2, P, S.Int[3], S.Int[2], NS, "Terminal");
}

void NovaFolhaPlacas(int& Contador) {
  ++Contador;
  NovaFolha(FolhasPlacas, Contador, QString());
}

}  // namespace

bool ResultadosPlacasDisponiveis() {
  if (!EsforcosCalculados && !EnvolventeCalculada) return false;
  if (NumCasos < 1 || NumColunas < 1) return false;
  const std::size_t barras = std::size_t(ContaElementos(ListaCalculo));
  if (TabelaEquacoes.size() <= std::size_t(NumCasos)) return false;
  for (int caso = 1; caso <= NumCasos; ++caso) {
    const auto& colunas = TabelaEquacoes[std::size_t(caso)];
    if (colunas.size() <= std::size_t(NumColunas)) return false;
    for (int coluna = 1; coluna <= NumColunas; ++coluna)
      if (colunas[std::size_t(coluna)].size() <= barras) return false;
  }
  return true;
}

void DimensionaFaixa(Aponta S, Armadura& Lista, Armadura& Fim, double& di_VG) {
  if (!S) return;
  const QString nome = S->Texto[1].toQString();
  // 1. Number, new sample list and strip bar list.
  const int NS = NumeroBarraPlacas(S);
  NovaListaPontosDimensionamento();
  NovaListaArmadurasCorrente();
  // 2. Strip axes.
  MTX3D A;
  double H = 0, V = 0;
  ProjectaFaixa(*S, A, H, V);
  const Ponto a = Linha(A, 1);
  // 3. A strip whose line continues a boundary bar of the same depth is the edge's:
  // not designed, and its first bar leaves the search.
  {
    const Ponto antes{S->Pontos1.x - 0.05 * a.x, S->Pontos1.y - 0.05 * a.y, S->Pontos1.z - 0.05 * a.z};
    Aponta bordo = nullptr;
    if (ProcuraElementoBordo(antes, bordo, a) && bordo->Int[3] == S->Int[3]) {
      S->Texto[6] = Dim;
      return;
    }
  }
  // 4. Walk and zones.
  PontoDimensionamento* sentinela = ListaPontosDimensionamento;
  PercorreFaixa(S, sentinela, A, 0.1, A);
  S->Texto[6] = Dim;  // the search moves on whatever the walk met
  PontoDimensionamento* primeiro = ListaPontosDimensionamento;
  // The walk looks for the first bar 1 mm inside the strip; the strip, and the bars
  // laid from its first sample, start at the strip's own end (a 4 m span is 4.000 m,
  // not 3.999 m).
  if (primeiro && primeiro->Next) primeiro->PontoSeccao = S->Pontos1;
  PontoDimensionamento* Z = nullptr;
  double EN3 = 0, EP3 = 0, EN2 = 0, EP2 = 0;
  MarcaZonasMomento(primeiro, Z, EN3, EP3, EN2, EP2);
  if (!Z) {
    JuntaListaFaixa(Lista, Fim);
    return;
  }
  const double L = DeterminaDistancia(primeiro->PontoSeccao, Z->PontoFim);
  const double c = RecobrimentoLaje / 1000.0;
  const double b = S->Int[2], h = S->Int[3];
  // 5. Product.
  QString P = TipoDeLaje(nome);
  // 6. Joist floors: joists only, checked against the joist's resisting moment.
  if (P.contains(QLatin1Char('V'))) {
    double Mrd = 0, espacamento = 1;
    int porNervura = 1;
    DadosVigota(P, Mrd, espacamento, porNervura);
    for (PontoDimensionamento* p = primeiro; p && p->Next; p = p->Next) {
      const bool pico = (p->MarcaMaxN3 && std::fabs(EN3) > 0.001) || (p->MarcaMaxP3 && std::fabs(EP3) > 0.001);
      if (pico && std::fabs(p->MomentoFaixa3()) > Mrd && P.size() <= 25) P += QStringLiteral(" Insuficiente");
    }
    DesenhaVigotas(h, b, espacamento, porNervura, di_VG, S->Pontos1, Z->PontoFim, A, NS, P.left(25));
    JuntaListaFaixa(Lista, Fim);
    return;
  }
  // 7. Ribbed floors: the blocks of the strips that run across the floor's axis 3.
  double bw = b, Delta = 0;
  VerificaDeltaFaixa(*S, bw, Delta);
  if (P.contains(QLatin1String("Nervurada"))) {
    const MTX3D F = EixosLajeFaixa(nome);
    const Ponto d{S->Pontos2.x - S->Pontos1.x, S->Pontos2.y - S->Pontos1.y, S->Pontos2.z - S->Pontos1.z};
    const double Ld = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const double cosseno = Ld > 0 ? (F[2][1] * d.x + F[2][2] * d.y + F[2][3] * d.z) / Ld : 0.0;
    if (std::fabs(cosseno) > 0.99) {
      double passo3 = 0, passo2 = Delta;
      ReparteMomento(F, passo3, passo2);
      const Ponto inicio = S->Next && S->Next->Next ? S->Next->Pontos1 : S->Pontos1;
      DesenhaBlocos(inicio, Z->PontoFim, A, P, NS, passo3, passo2, bw, h);
    }
  }
  // 8. Standard bars along the whole strip.
  int nSup = 0, DnSup = 0, nInf = 0, DnInf = 0;
  if (std::fabs(EN3) > 0.001 || std::fabs(EP3) > 0.001)
    ColocaArmaduraBase(*S, nome, primeiro, Z, A, T_N3, T_P3, c, NS, b, h, nSup, DnSup, nInf, DnInf);
  // 9-10. Added bars over each peak.
  for (PontoDimensionamento* p = primeiro; p && p->Next; p = p->Next) {
    // Bottom bars over the base bottom layer, top bars over the base top layer.
    if (p->MarcaMaxN3 && std::fabs(EN3) > 0.001) {
      const ZonaReforco z{.Positiva = true, .nb = nInf, .Db = DnInf, .y = -1, .c = -c, .NS = NS, .Tipo = T_P3,
                          .Largura = -p->BBarra, .Altura = -p->HBarra, .Extremo = EN3};
      ColocaArmaduraReforco(nome, p, Z, A, z, p->AsN3 / 10000);
    }
    if (p->MarcaMaxP3 && std::fabs(EP3) > 0.001) {
      const ZonaReforco z{.Positiva = false, .nb = nSup, .Db = DnSup, .y = 1, .c = c, .NS = NS, .Tipo = T_N3,
                          .Largura = -bw, .Altura = p->HBarra, .Extremo = EP3};
      ColocaArmaduraReforco(nome, p, Z, A, z, p->AsP3 / 10000);
    }
  }
  // 11. Collinear overlapping bars joined (the two halves of each added bar).
  JuntaBarrasColinearesPlacas();
  // 12. How the interior bars meeting each strip end continue it.
  ConcorreNo R1, R2;
  ClassificaExtremo(*S, NS, A, S->Pontos1, S->Pontos1, Z->PontoFim, R1);
  ClassificaExtremo(*S, NS, A, Z->PontoFim, S->Pontos1, Z->PontoFim, R2);
  // 13. Anchorages.
  AmarracaoVaroesPlacas(S->Pontos1, S->Pontos2, R1, R2, A, NS, 1, c, S->Int[12], S->Int[11], L, b, h);
  // 14. The strip's bars on the window's 3D view.
  if (MostraArmadurasFaixa) MostraArmadurasFaixa(ListaArmadurasCorrente);
  // 15. The strip on the current sheet, and its report.
  DesenhaPlantaLaje(*S, ListaArmadurasCorrente, nome);
  MensagemPlacas(QStringLiteral("Elemento=") + QString::number(NS) + QStringLiteral(", N.º de Armaduras=") +
                 QString::number(ContaArmaduras(ListaArmadurasCorrente)));
  // 16. Into the slab-wide list.
  JuntaListaFaixa(Lista, Fim);
}

QStringList DimensionaPlacas(double Escala) {
  // A new run drops every record of the previous one.
  ListaArmadurasPlacas = FimListaArmadurasPlacas = nullptr;
  ArenaPlacas = ArenaDimensionamento{};
  UsaArenaPlacas arena;
  // 2. Sheet 1 and its extents.
  LibertaFolhas(FolhasPlacas);
  int contador = 0;
  NovaFolhaPlacas(contador);
  // 3. The slab-wide bar list.
  ListaArmadurasPlacas = FimListaArmadurasPlacas = NovaArmadura();
  // 4. Every mark reset; interior bars without section or materials are left out,
  // one line per floor.
  std::vector<QString> semMateriais;
  std::unordered_set<QString> vistos, comFaixas;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt) continue;
    r->Texto[6] = NotDim;
    if (r->Texto[3] == NContorno) comFaixas.insert(r->Texto[1].toQString());
    if (r->Texto[3] == NContorno && !BarraDimensionavel(*r)) {
      r->Texto[6] = Dim;
      const QString nome = r->Texto[1].toQString();
      if (vistos.insert(nome).second) semMateriais.push_back(nome);
    }
  }
  int arestas = 0;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Lajes) {
      r->Texto[6] = NotDim;
      ++arestas;
    }
  // One unit per floor edge designed, and the quantity sheet.
  ProgressoPrensa prog(arestas + 1.0);
  for (const QString& nome : semMateriais)
    MensagemPlacas(QStringLiteral("Slab ") + nome +
                   QStringLiteral(" has elements without section or materials, not designed!"));

  ContextoFaixas contexto(ListaCalculo);
  ContextoPlantas plantas;
  double carga = 0;  // joist carry, across all floors of the run
  Aponta S = nullptr;
  // 5. Passes over the list while a pass jumped to a floor of the same plane.
  for (bool repete = true; repete;) {
    repete = false;
    QString anterior;
    for (Aponta R = ListaCalculo; R && R->Next; R = R->Next) {
      if (R->Tipos != Lajes || !(R->Texto[6] == NotDim)) continue;
      while (true) {
        const QString actual = R->Texto[1].toQString();
        // A floor on no bars was not divided: it has nothing to design.
        if (!comFaixas.count(actual) && vistos.insert(actual).second)
          MensagemPlacas(QStringLiteral("Slab ") + actual + QStringLiteral(" has no strips, not designed!"));
        Aponta faixa = nullptr;
        while (ProcuraFaixa(actual, faixa)) {
          S = faixa;
          if (actual != anterior) DesenhaPlantaGeral(*S, actual);
          anterior = actual;
          DimensionaFaixa(S, ListaArmadurasPlacas, FimListaArmadurasPlacas, carga);
        }
        // The floor's edges from R on are done; R stays on the last of them.
        const Strng nomeR = R->Texto[1];
        R->Texto[6] = Dim;
        prog.Passo();
        while (R->Next && R->Next->Next && R->Next->Tipos == Lajes && R->Next->Texto[1] == nomeR) {
          R = R->Next;
          R->Texto[6] = Dim;
          prog.Passo();
        }
        Aponta seguinte = nullptr;
        if (S && ProximaFaixa(*S, seguinte)) {
          R = seguinte;
          repete = true;
          continue;  // a floor of the same plane shares the sheet
        }
        NovaFolhaPlacas(contador);  // the next plane starts a fresh sheet
        break;
      }
    }
  }

  // 6. The quantity sheet: it fills the current sheet and appends one more, empty sheet.
  QuantidadesLajes(contador, Escala);
  prog.Passo();

  // 7. The sheets to list: all but the trailing empty one.
  QStringList folhas;
  for (FolhaDesenho* f = FolhasPlacas.PrimeiraFolha; f && f->Next; f = f->Next) folhas << QString::number(f->NumFolha);
  return folhas;
}
