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

    // the process-wide store: the key ring unless another one was installed
    static std::shared_ptr<credentialstore> current();
    // replaces the process-wide store (tests install an in-memory one); null
    // returns to the key ring
    static void install(std::shared_ptr<credentialstore> store);
};
