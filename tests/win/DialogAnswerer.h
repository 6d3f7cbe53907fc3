// Waits on its own thread for a dialog of this process that has the button, reads it and
// presses the button, as a person would.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

class DialogAnswerer {
 public:
  explicit DialogAnswerer(int buttonId) : m_nButton(buttonId), m_thread([this] { Watch(); }) {}
  ~DialogAnswerer() { Stop(); }
  DialogAnswerer(const DialogAnswerer &) = delete;
  DialogAnswerer &operator=(const DialogAnswerer &) = delete;

  // Caption of the dialog answered, empty while none was.
  std::string Caption() {
    Stop();
    return m_caption;
  }
  // The texts of the dialog's static controls (a message box's message), one after another.
  std::wstring Text() {
    Stop();
    return m_text;
  }

 private:
  void Stop() {
    m_bStop = true;
    if (m_thread.joinable()) m_thread.join();
  }

  // Answers the first visible dialog of this process that has the button.
  void Watch() {
    for (int tries = 0; tries < 300 && !m_bStop; ++tries) {
      for (HWND found = FindWindowExA(nullptr, nullptr, "#32770", nullptr); found;
           found = FindWindowExA(nullptr, found, "#32770", nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(found, &process);
        if (process != GetCurrentProcessId() || !IsWindowVisible(found) || !GetDlgItem(found, m_nButton)) continue;
        char caption[256] = "";
        GetWindowTextA(found, caption, sizeof caption);
        m_caption = caption;
        for (HWND child = FindWindowExA(found, nullptr, "Static", nullptr); child;
             child = FindWindowExA(found, child, "Static", nullptr)) {
          wchar_t text[2048] = L"";
          GetWindowTextW(child, text, 2048);
          m_text += text;
        }
        SendMessageA(GetDlgItem(found, m_nButton), BM_CLICK, 0, 0);
        return;
      }
      Sleep(50);
    }
  }

  int m_nButton;
  std::string m_caption;
  std::wstring m_text;
  std::atomic<bool> m_bStop{false};
  std::thread m_thread;
};
