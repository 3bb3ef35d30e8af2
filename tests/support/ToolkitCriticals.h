#pragma once
// Counts the toolkit libraries' critical messages (a failed g_return_if_fail inside GLib,
// GTK or their helpers) while it lives, so a test of an output path can fail
// on them: they say a call passed the libraries something they refuse, which the drawing
// itself may not show. The messages still reach the previous handler; the first is kept.
#include <glib.h>

#include <atomic>
#include <mutex>
#include <string>

class ToolkitCriticals {
public:
    ToolkitCriticals() { previous_ = g_log_set_default_handler(&ToolkitCriticals::Heard, this); }
    ~ToolkitCriticals() { g_log_set_default_handler(previous_, nullptr); }
    ToolkitCriticals(const ToolkitCriticals&) = delete;
    ToolkitCriticals& operator=(const ToolkitCriticals&) = delete;

    int Count() const { return count_.load(); }
    std::string First()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return first_;
    }

private:
    static void Heard(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer data)
    {
        auto* self = static_cast<ToolkitCriticals*>(data);
        // Warnings are left alone: the test machine's missing services (no session bus)
        // bring some that say nothing about the caller.
        if (level & G_LOG_LEVEL_CRITICAL) {
            if (self->count_.fetch_add(1) == 0) {
                std::lock_guard<std::mutex> hold(self->lock_);
                self->first_ = std::string(domain ? domain : "") + ": " + (message ? message : "");
            }
        }
        g_log_default_handler(domain, level, message, nullptr);
    }

    GLogFunc previous_ = nullptr;
    std::atomic<int> count_{0};
    std::mutex lock_;
    std::string first_;
};
