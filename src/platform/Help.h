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
// The contents page of the current language's help.
void ShowHelpContents();
// The help window's keyword search, with no keyword given yet.
void ShowHelpSearch();
// The page on using the help window; it needs no help shown before.
void ShowHelpOnHelp();

// What the help was asked for, as a test hook sees it.
struct HelpRequest {
    enum Kind { Context, Contents, Search, HelpOnHelp };
    Kind kind = Context;
    int context = 0;  // the context number of a Context request
};

// Tests install a hook that receives the requests instead of the window.
// A context hook sees only the Context requests; while it is installed the
// other requests open nothing either.
using HelpHook = std::function<void(int context)>;
void SetHelpHook(HelpHook hook);
using HelpRequestHook = std::function<void(const HelpRequest& request)>;
void SetHelpRequestHook(HelpRequestHook hook);

}  // namespace vb
