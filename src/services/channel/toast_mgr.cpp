#include "services/channel/toast_mgr.h"

#include "engine/canvas/text.h"
#include "engine/platform/main_thread.h"
#include "engine/scene/template.h"
#include "engine/skeleton/animator.h"

namespace KVRT {

ToastMgr& ToastMgr::Instance() {
    if (!Scenes::FindByType<ToastMgr>()) Template::Find(kAddress)->Instantiate();
    return SceneSingleton::Instance();
}

void ToastMgr::Show(std::string mess, Action<bool>) {
    MainThread::Post(Action<>(Bind(this, [mess](ToastMgr& self) {
        self.animator->Play("Show");
        self.panel->SetActive(true);
        self.toastText->SetText(mess);
    })));
}

} // namespace KVRT
