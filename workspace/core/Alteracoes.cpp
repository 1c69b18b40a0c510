// The model's change notice: the listener list and the call that runs it.
#include "workspace/core/Alteracoes.h"

#include <algorithm>
#include <vector>

namespace {
// Built on first use, so that a listener registered during static start-up finds it.
std::vector<OuvinteModelo>& Ouvintes() {
  static std::vector<OuvinteModelo> lista;
  return lista;
}
}  // namespace

void RegistaOuvinteModelo(OuvinteModelo f) {
  auto& lista = Ouvintes();
  if (f && std::find(lista.begin(), lista.end(), f) == lista.end()) lista.push_back(f);
}

void ModeloAlterado() {
  for (OuvinteModelo f : Ouvintes()) f();
}
