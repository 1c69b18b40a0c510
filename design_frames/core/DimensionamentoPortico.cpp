// The frame design press, step by step.
#include "design_frames/core/DimensionamentoPortico.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/Progresso.h"
#include "design_frames/core/DesenhoPilares.h"
#include "design_frames/core/DimPilares.h"
#include "design_frames/core/Estribos.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/NumeracaoVigas.h"
#include "design_frames/core/Plantas.h"
#include "design_frames/core/ResultadosPilares.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoVista.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

bool NContorno(const Apontar& r) { return r.Texto[3] == "N Contorno"; }

void ListaFolhasFeitas(ResultadoDimensionamentoPortico& res) {
  for (FolhaDesenho* f = FolhasDimensionamento.PrimeiraFolha; f && f->Next; f = f->Next)
    res.folhas << QString::number(f->NumFolha);
}

// A press the user stopped from the progress window: the sheets made so far stay
// listed, the members go back to "Not Dim".
ResultadoDimensionamentoPortico Parada(ResultadoDimensionamentoPortico& res) {
  MarcaNaoDimensionados(ListaCalculo);
  MensagemErro(QStringLiteral("Design stopped: the members not reached, the framing plans and the quantity table "
                              "were not made."));
  ListaFolhasFeitas(res);
  return res;
}

double Angulo(const QString& texto) {
  double v = 0;
  if (!LerNumero(texto, v)) v = 0;
  return Radianos(v);
}

}  // namespace

bool ResultadosDimensionamento() {
  if (NumCasos < 1 || NumColunas < 1 || TabelaEquacoes.size() <= std::size_t(NumCasos)) return false;
  const std::size_t barras = std::size_t(ContaElementos(ListaCalculo));
  for (int c = 1; c <= NumCasos; ++c) {
    const auto& caso = TabelaEquacoes[std::size_t(c)];
    if (caso.size() <= std::size_t(NumColunas)) return false;
    for (int m = 1; m <= NumColunas; ++m)
      if (caso[std::size_t(m)].size() <= barras) return false;
  }
  return true;
}

void MarcaNaoDimensionados(Aponta Primeiro, const char* funcao) {
  const Strng naoDim("Not Dim");
  const Strng f(funcao ? funcao : "");
  for (Aponta r = Primeiro; r && r->Next; r = r->Next)
    if (r->Tipos == Elmnt && (!funcao || r->Texto[2] == f)) r->Texto[6] = naoDim;
}

ResultadoDimensionamentoPortico DimensionaPortico(JanelaPortico& janela) {
  ResultadoDimensionamentoPortico res;
  if (!ListaCalculo || !ResultadosDimensionamento()) {
    MensagemErro(QStringLiteral("Please Press Effort or Envelope!"));
    res.recusado = true;
    return res;
  }
  // The bars by place and their numbers, for every search of the press.
  IndicesDimensionamento indices(ListaCalculo);
  // Four passes over the list (column design, column bars, column drawings, beams) and the plans.
  ProgressoPrensa prog(4.0 * ContaRegistos(ListaCalculo) + 1, true);
  // 1-2. View angles and the 3D view.
  janela.Vista.H = Angulo(EstadoJanelaDim.Edit1);
  janela.Vista.V = Angulo(EstadoJanelaDim.Edit2);
  if (janela.DesenhaEstrutura) janela.DesenhaEstrutura();
  // 3. A new sheet list: sheet 1 and its extents.
  ListaFolhas& F = FolhasDimensionamento;
  LibertaFolhas(F);
  IniciaDimensionamentoPortico();
  int contador = 0;
  NovaFolha(F, ++contador, QString());
  // 4. Labels and design states.
  const Strng vazio;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Elmnt) r->Texto[5] = vazio;
  MarcaNaoDimensionados(ListaCalculo);
  // 5-7. Column design and grouping.
  const Strng pilar("RC Column"), naoDim("Not Dim");
  const auto pilarPorDimensionar = [&](const Apontar& r) {
    return r.Tipos == Elmnt && !NContorno(r) && r.Texto[2] == pilar && r.Texto[6] == naoDim;
  };
  for (Aponta r = ListaCalculo; r && r->Next && !prog.Parado(); r = r->Next, prog.Passo())
    if (pilarPorDimensionar(*r)) {
      Aponta barra = r;
      FolhaDesenho* folha = F.FolhaActual;
      DimensionaPilar(barra, ListaArmaduras, FimListaArmaduras, contador, folha, janela.ImagemVista, &janela.Vista,
                      janela.AreaAco3, janela.AreaAco2);
    }
  if (prog.Parado()) return Parada(res);
  UniformizaPilares();
  // 8. A new design bar list.
  ListaArmaduras = FimListaArmaduras = NovaArmadura();
  // 9-10. Column bars.
  MarcaNaoDimensionados(ListaCalculo);
  {
    const IndiceResultadosPilares resultados;  // the column results are complete now
    for (Aponta r = ListaCalculo; r && r->Next && !prog.Parado(); r = r->Next, prog.Passo())
      if (pilarPorDimensionar(*r)) {
        Aponta barra = r;
        FolhaDesenho* folha = F.FolhaActual;
        ArmaPilar(barra, ListaArmaduras, FimListaArmaduras, contador, folha, janela.ImagemVista, &janela.Vista);
      }
  }
  if (prog.Parado()) return Parada(res);
  // 11-13. Column drawings; the group sheet replaces the empty current sheet when
  // it holds a section, and a new sheet follows it.
  MarcaNaoDimensionados(ListaCalculo, "RC Column");
  IniciaFolhaPilares(ContaPilaresBetao(ListaCalculo));
  indices.IndexaArmaduras(ListaArmaduras);  // the column bars, complete now
  {
    double X = 0;
    int grupos = 0, naoUsado = 0;
    // The stacks are drawn by the place of their columns (lowest storey, then y
    // and x), so that their sheets and the group sheet's sections come in the
    // same order whatever the order the columns were drawn in.
    std::vector<std::pair<std::array<long long, 6>, Aponta>> pilares;
    std::size_t registos = 0;
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next, ++registos)
      if (r->Tipos == Elmnt && r->Texto[2] == pilar) pilares.push_back({ChaveLugar(*r), r});
    std::stable_sort(pilares.begin(), pilares.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Still one progress step per record of the list.
    for (std::size_t i = 0; i < registos && !prog.Parado(); ++i, prog.Passo()) {
      if (i >= pilares.size()) continue;
      Aponta r = pilares[i].second;
      double a1 = 0, a2 = 0;
      try {
        DeterminaAng(r->Pontos1, r->Pontos2, a1, a2);
      } catch (const FalhaNumerica&) {
        continue;
      }
      MTX3D E;
      Eixos3D(E, a1, a2, Radianos(r->Ang));
      bool desenhado = false;
      DesenhaPilares(r, E, ListaArmaduras, desenhado, naoUsado, grupos, X);
      if (desenhado) NovaFolha(F, ++contador, QString());
    }
  }
  indices.LargaArmaduras();
  if (prog.Parado()) return Parada(res);
  LigaFolhaPilares(contador);
  // 14-16. Beam labels and numbers.
  MarcaNaoDimensionados(ListaCalculo);
  {
    int k = 0;
    const Strng viga("RC Beam");
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Texto[2] == viga) r->Texto[5] = Strng(QString::number(++k));
  }
  NumeraVigas();
  // 17. Beam design.
  {
    const Strng viga("RC Beam");
    for (Aponta r = ListaCalculo; r && r->Next && !prog.Parado(); r = r->Next, prog.Passo())
      if (r->Tipos == Elmnt && !NContorno(*r) && r->Texto[2] == viga && r->Texto[6] == naoDim)
        DimensionaViga(r, FimListaArmaduras, ListaArmaduras, F, contador, janela);
  }
  if (prog.Parado()) return Parada(res);
  // 18. The states back to "Not Dim".
  MarcaNaoDimensionados(ListaCalculo);
  // 19. Framing plans, a new sheet after each.
  DesenhaPlantas(contador, F);
  // 20. The quantity table, followed by a new empty sheet.
  MapaQuantidades(contador, janela.Vista.escala, F);
  prog.Passo();
  // 21. The sheets to list: all but the last.
  ListaFolhasFeitas(res);
  return res;
}
