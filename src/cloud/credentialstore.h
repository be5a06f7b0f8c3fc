#pragma once

#include <QString>

#include <memory>

// The platform's protected store of the cloud credential (the user's key ring).
// Every call blocks until the store has answered or given up. The credential
// lives here and nowhere else: never in an option, a log line or a signal.
class credentialstore
{
public:
    enum class result {
        ok,
        not_found,   // no entry under that name
        unavailable, // no store, access refused, or no answer in time
    };

    virtual ~credentialstore() = default;

    virtual result write(const QString& name, const QString& secret) = 0;
    virtual result read(const QString& name, QString* secret) = 0;
    virtual result remove(const QString& name) = 0;

    // The process-wide store. Start-up installs the key ring, tests an in-memory
    // store; until then (and after installing null) every call is unavailable,
    // so nothing ever reaches a key ring that was not chosen on purpose.
    static std::shared_ptr<credentialstore> current();
    static void install(std::shared_ptr<credentialstore> store);
};
