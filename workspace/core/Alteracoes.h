// The model's change notice: code that keeps results worked out from the model (the
// analysis stages) registers a listener here and drops those results when told.
#pragma once

using OuvinteModelo = void (*)();

// Adds f to the listeners; registering the same f again changes nothing.
void RegistaOuvinteModelo(OuvinteModelo f);
// Tells every listener, in registration order, that the model has changed.
void ModeloAlterado();
