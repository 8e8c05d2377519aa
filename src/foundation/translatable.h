#pragma once
// Marks a literal of the Qt-free code that a window translates when it shows
// it: the translation template's tool gathers it under the context, and the
// window looks it up with the same context (QCoreApplication::translate).
// The literal itself is unchanged: the code that holds it stays English.
#define TRANSLATABLE(context, text) text
