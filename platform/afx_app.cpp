#include "afx_app.h"

#include "afx_resource.h"
#include "afx_wnd.h"
#include "qt/icon.h"

#include <QApplication>
#include <QPixmap>

#include <map>
#include <memory>

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::Run() { return QApplication::exec(); }
int CWinApp::ExitInstance() { return 0; }

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    // Icons are shared and live as long as the process, as resources do.
    static std::map<UINT, std::unique_ptr<afx::Icon>> loaded;
    if (auto it = loaded.find(nIDResource); it != loaded.end())
        return it->second.get();
    const ICONRESOURCE* resource = AfxFindIcon(nIDResource);
    if (!resource)
        return nullptr;
    auto icon = std::make_unique<afx::Icon>();
    for (int i = 0; i < resource->imageCount; ++i)
        icon->icon.addPixmap(QPixmap(resource->images[i]));
    return loaded.emplace(nIDResource, std::move(icon)).first->second.get();
}

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

int AfxWinMain(int argc, char** argv)
{
    // The command line is passed on and never read, not even by the toolkit.
    int toolkitArgc = argc > 0 ? 1 : 0;
    char* toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication application(toolkitArgc, toolkitArgv);
    // On Wayland this is the window's app id, which finds its launcher and icon.
    if (const char* desktopId = AfxFindString(AFX_IDS_DESKTOP_ID))
        QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopId));
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    if (!app->InitApplication() || !app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}
