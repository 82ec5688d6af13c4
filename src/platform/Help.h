#pragma once

#include <QString>

#include <functional>

// The program's help: one HTML page per help context number, in Spanish or
// English (Catalan reads the Spanish pages), shown in the program's own help
// window. F1 on a window and the help menu come here.
namespace vb {

// The folder of a language's help pages: <program folder>/ayuda/<es|en>.
// The program keeps it in FicheroAyuda, the help "file" of the language.
QString HelpFolder(const QString& programFolder, int language);
// The page of a help context in a folder of pages: <context>.html, and
// index.html for context 0 (the contents).
QString HelpPageIn(const QString& helpFolder, int context);
QString HelpPage(const QString& programFolder, int language, int context);

// Shows the help of a context: through the installed hook, else in the help
// window, which shows the page from the folder FicheroAyuda names.
void ShowHelp(int context);

// Tests install a hook that receives the context number instead.
using HelpHook = std::function<void(int context)>;
void SetHelpHook(HelpHook hook);

}  // namespace vb
