// Built into the test programs of a ThreadSanitizer build only.
//
// The distribution's Qt is not built for the sanitizer: QMutex, QReadWriteLock
// and QSemaphore lock through futexes inside libQt5Core, so the sanitizer sees
// none of their happens-before edges and reports every access they guard as a
// race. The definitions below take the place of Qt's exported entry points for
// every call made from this program (our code and Qt's headers inlined into
// it), forward to Qt's own implementation and tell the sanitizer about the
// acquire and release each call performs. They add no ordering of their own:
// an access no lock guards is reported as before.
//
// The same holds for Qt's event queue: a queued call, a queued signal or a
// deleteLater() reaches the receiving thread through the queue's mutex, which
// orders everything the posting thread did before with the call. Every post
// to a running event loop wakes the receiving thread's GLib context
// (g_main_context_wakeup, called from libQt5Core through the dynamic linker,
// so the definition here takes its place), and every invokeMethod() called
// from this program names the receiving thread: those are the releases. The
// receiving thread takes the queue's mutex before it delivers any posted
// event; a callback Qt runs before it delivers one acquires both. A queued
// signal's arguments are copied before the post, but the post wakes the
// receiver only after Qt has released the queue: a receiver already handling
// events (a test polling with QTRY_*) may deliver the call first. A call that
// a signal posted therefore waits, briefly and with a limit, until the
// emitting thread is done with that signal before it is delivered. A post to a
// thread that has no event dispatcher yet wakes nothing, so QThread::start()
// returns once the new thread has made its dispatcher (the first thing it
// does), and a post right after start() is seen as well.
//
// A queued call with a function object hands the function to the receiving
// thread through an atomic reference count inside libQt5Core: whichever
// thread drops the last reference deletes it, often the caller after the
// receiver ran it. invokeMethod() with a function object wraps the function so
// that its run is ordered with its deletion, and, for a blocking call, its end
// with the caller's return (Qt releases the caller's semaphore inside
// libQt5Core). A blocking call by method name is made the same way: the
// by-name call runs as a direct call inside a blocking call with a function
// object, on the receiving thread, while the caller waits as before (Qt
// passes a blocking call's arguments by address and checks their types no
// more than a direct call does).
//
// A function handed to Qt's thread pool reaches the pool's thread through the
// pool's mutex inside libQt5Core: the hand-off is the release, the start of
// the function on the pool's thread the acquire.
//
// A thread's end reaches QThread::wait() through Qt's own flags and mutex.
// After finished() the ending thread still deletes the objects deleteLater()
// left for it and its QThreadStorage values, then its event dispatcher; the
// dispatcher gives its GLib context up last, just before Qt wakes wait(). That
// is the release, a wait() that saw the thread finish the acquire.
//
// TELLAMO_TSAN_QT_ORDERING=0 in the environment leaves all of this out, to see
// what the sanitizer reports without it.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <dlfcn.h>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);

struct GMainContext;

// Qt's hook for signal spies (exported by libQt5Core, declared in its private
// headers): called on the emitting thread before a signal's connections run.
struct QSignalSpyCallbackSet
{
    void (*signal_begin_callback)(QObject* caller, int index, void** argv);
    void (*slot_begin_callback)(QObject* caller, int index, void** argv);
    void (*signal_end_callback)(QObject* caller, int index);
    void (*slot_end_callback)(QObject* caller, int index);
};

void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callback_set);

namespace {

bool ordering()
{
    static const bool on = [] {
        const char* value = std::getenv("TELLAMO_TSAN_QT_ORDERING");
        return !value || std::strcmp(value, "0") != 0;
    }();
    return on;
}

void ordered_acquire(void* addr)
{
    if (ordering())
        __tsan_acquire(addr);
}

void ordered_release(void* addr)
{
    if (ordering())
        __tsan_release(addr);
}

// The library's own definition of a symbol this file replaces.
template <class Fn>
Fn qt_own(const char* mangled)
{
    void* symbol = dlsym(RTLD_NEXT, mangled);
    if (!symbol) {
        std::fprintf(stderr, "qtsync: %s not found\n", mangled);
        std::abort();
    }
    return reinterpret_cast<Fn>(symbol);
}

using context_fn = GMainContext* (*)();

// The GLib context whose wake-ups deliver this thread's posted events: the
// thread's own one for a QThread, the global default one for the main thread.
GMainContext* current_context()
{
    static const auto thread_default = reinterpret_cast<context_fn>(dlsym(RTLD_DEFAULT, "g_main_context_get_thread_default"));
    static const auto global_default = reinterpret_cast<context_fn>(dlsym(RTLD_DEFAULT, "g_main_context_default"));
    if (!thread_default || !global_default)
        return nullptr;
    GMainContext* context = thread_default();
    return context ? context : global_default();
}

// Signals being emitted, counted by sender (hashed; relaxed counts order
// nothing), and the senders this thread is emitting, innermost last.
constexpr std::size_t emission_slots = 509;
std::atomic<int> emissions[emission_slots];
constexpr int own_depth = 64;
thread_local std::size_t own_slots[own_depth];
thread_local const QObject* own_senders[own_depth];
thread_local int own_count = 0;

std::size_t emission_slot(const QObject* sender)
{
    return (reinterpret_cast<std::uintptr_t>(sender) >> 4) % emission_slots;
}

// The start of Qt's queued call event (QAbstractMetaCallEvent, Qt 5.15),
// read for the sender only, which serves as a key and is never followed.
struct meta_call_event_start : QEvent
{
    int signal_id;
    const QObject* sender;
};

// Until the emitting thread is done with the signal that posted this call,
// past its wake-up of this thread; a thread blocked on this one is not waited
// for longer than the limit.
void await_emission(const QEvent* event)
{
    const auto* call = static_cast<const meta_call_event_start*>(event);
    if (!call->sender || call->signal_id < 0)
        return;
    const std::size_t slot = emission_slot(call->sender);
    int here = 0;
    for (int i = 0; i < own_count && i < own_depth; ++i)
        here += own_slots[i] == slot ? 1 : 0;
    if (emissions[slot].load(std::memory_order_relaxed) <= here)
        return;
    QDeadlineTimer limit(20);
    while (emissions[slot].load(std::memory_order_relaxed) > here && !limit.hasExpired())
        QThread::yieldCurrentThread();
}

bool before_delivery(void** data)
{
    const auto* event = static_cast<const QEvent*>(data[1]);
    if (event && (event->type() == QEvent::MetaCall || event->type() == QEvent::DeferredDelete)) {
        if (event->type() == QEvent::MetaCall && ordering())
            await_emission(event);
        if (GMainContext* context = current_context())
            ordered_acquire(context);
        ordered_acquire(QThread::currentThread());
    }
    return false; // deliver as usual
}

// Orders a queued function's run with its deletion on either thread; for a
// blocking call it also runs the function between the caller's release and
// its acquire of one token: the caller's frame, alive until the call is done.
class ordered_slot : public QtPrivate::QSlotObjectBase
{
public:
    ordered_slot(QtPrivate::QSlotObjectBase* inner, void* token)
        : QSlotObjectBase(&impl), m_inner(inner), m_token(token)
    {
    }

private:
    static void impl(int which, QSlotObjectBase* base, QObject* receiver, void** args, bool* ret)
    {
        auto* self = static_cast<ordered_slot*>(base);
        switch (which) {
        case Destroy:
            // Qt drops its last reference on either thread, the caller's
            // before invokeMethod() returns
            ordered_acquire(self);
            self->m_inner->destroyIfLastRef();
            delete self;
            break;
        case Call:
            if (self->m_token)
                ordered_acquire(self->m_token);
            self->m_inner->call(receiver, args);
            if (self->m_token)
                ordered_release(self->m_token);
            ordered_release(self);
            break;
        case Compare:
            *ret = self->m_inner->compare(args);
            break;
        }
    }

    QtPrivate::QSlotObjectBase* m_inner;
    void* m_token;
};

// The QThread this thread runs, known from its started() signal on.
thread_local QThread* running_thread = nullptr;

// The emissions of sender this thread will not finish: an object deleted
// during its own emission gets no end of it.
void forget_emissions(const QObject* sender)
{
    int kept = 0;
    for (int i = 0; i < own_count && i < own_depth; ++i) {
        if (own_senders[i] == sender) {
            emissions[own_slots[i]].fetch_sub(1, std::memory_order_relaxed);
        } else {
            own_slots[kept] = own_slots[i];
            own_senders[kept] = own_senders[i];
            ++kept;
        }
    }
    own_count = kept;
}

// A QThread emits started() and finished() on its own thread.
void before_signal(QObject* caller, int index, void**)
{
    if (caller && caller == QThread::currentThread()) {
        running_thread = static_cast<QThread*>(caller);
        ordered_release(caller);
    }
    if (!caller || !ordering())
        return;
    if (index == 0) // destroyed(): the object's own emissions on this thread end without notice
        forget_emissions(caller);
    if (own_count < own_depth) {
        const std::size_t slot = emission_slot(caller);
        emissions[slot].fetch_add(1, std::memory_order_relaxed);
        own_slots[own_count] = slot;
        own_senders[own_count] = caller;
    }
    ++own_count;
}

void after_signal(QObject* caller, int)
{
    if (!caller || !ordering() || own_count == 0)
        return;
    --own_count;
    if (own_count < own_depth && own_senders[own_count] == caller)
        emissions[own_slots[own_count]].fetch_sub(1, std::memory_order_relaxed);
}

QSignalSpyCallbackSet signal_callbacks = {before_signal, nullptr, after_signal, nullptr};

// Registered before main(), ahead of every event this program delivers.
[[maybe_unused]] const bool registered = QInternal::registerCallback(QInternal::EventNotifyCallback, before_delivery);

[[maybe_unused]] const bool signals_registered = (qt_register_signal_spy_callbacks(&signal_callbacks), true);

} // namespace

extern "C" void g_main_context_wakeup(GMainContext* context)
{
    static const auto own = qt_own<void (*)(GMainContext*)>("g_main_context_wakeup");
    ordered_release(context);
    own(context);
}

// Called as a QThread's event dispatcher is deleted, the last step of the
// thread's end before wait() returns.
extern "C" void g_main_context_pop_thread_default(GMainContext* context)
{
    static const auto own = qt_own<void (*)(GMainContext*)>("g_main_context_pop_thread_default");
    if (running_thread)
        ordered_release(running_thread);
    own(context);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type, void* ret)
{
    static const auto own = qt_own<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    if (type == Qt::DirectConnection || !ordering()) {
        if (object)
            ordered_release(object->thread());
        return own(object, slot, type, ret);
    }
    // made before the release: the receiving thread may run it before this
    // thread's post wakes it
    char token = 0;
    const bool blocking = type == Qt::BlockingQueuedConnection;
    auto* ordered = new ordered_slot(slot, blocking ? &token : nullptr);
    ordered_release(&token);
    if (object)
        ordered_release(object->thread());
    const bool invoked = own(object, ordered, type, ret);
    if (blocking)
        ordered_acquire(&token);
    return invoked;
}

bool QMetaObject::invokeMethod(QObject* object, const char* member, Qt::ConnectionType type, QGenericReturnArgument ret,
                               QGenericArgument a0, QGenericArgument a1, QGenericArgument a2, QGenericArgument a3,
                               QGenericArgument a4, QGenericArgument a5, QGenericArgument a6, QGenericArgument a7,
                               QGenericArgument a8, QGenericArgument a9)
{
    using fn = bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    static const auto own = qt_own<fn>("_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22"
                                       "QGenericReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    if (object)
        ordered_release(object->thread());
    // a blocking call to the calling thread's own object is left to Qt to refuse
    if (type != Qt::BlockingQueuedConnection || !ordering() || !object || object->thread() == QThread::currentThread())
        return own(object, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    // false only where the by-name call itself fails (no such method or
    // arguments that do not fit), as the queued form would have told
    bool found = true;
    const bool invoked = QMetaObject::invokeMethod(
        object,
        [&] { found = own(object, member, Qt::DirectConnection, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9); },
        Qt::BlockingQueuedConnection);
    return invoked && found;
}

// the release and acquire of every pool hand-off: the pool takes a function
// under its mutex, so every start before orders with the run
static char pool_handoff;

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    static const auto own =
        qt_own<void (*)(QThreadPool*, std::function<void()>, int)>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    if (!ordering()) {
        own(this, std::move(functionToRun), priority);
        return;
    }
    // the acquire comes before the wrapper reads what it holds
    std::function<void()> ordered = [run = std::move(functionToRun)] {
        ordered_acquire(&pool_handoff);
        run();
    };
    ordered_release(&pool_handoff);
    own(this, std::move(ordered), priority);
}

void QThread::start(Priority priority)
{
    static const auto own = qt_own<void (*)(QThread*, Priority)>("_ZN7QThread5startENS_8PriorityE");
    own(this, priority);
    if (!ordering())
        return;
    QDeadlineTimer limit(10000);
    while (!eventDispatcher() && !isFinished() && !limit.hasExpired())
        QThread::usleep(200);
}

// quit() before the thread has reached its event loop wakes nothing: the loop
// sees the request when it starts and ends at once. What the caller did before
// is ordered with the thread's end here (the deferred deletions it delivers).
void QThread::exit(int returnCode)
{
    static const auto own = qt_own<void (*)(QThread*, int)>("_ZN7QThread4exitEi");
    ordered_release(this);
    own(this, returnCode);
}

void QThread::quit()
{
    static const auto own = qt_own<void (*)(QThread*)>("_ZN7QThread4quitEv");
    ordered_release(this);
    own(this);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto own = qt_own<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = own(this, deadline);
    if (ended)
        ordered_acquire(this);
    return ended;
}

bool QThread::wait(unsigned long time)
{
    static const auto own = qt_own<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = own(this, time);
    if (ended)
        ordered_acquire(this);
    return ended;
}

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto own = qt_own<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    own(this);
    ordered_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto own = qt_own<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = own(this, timeout);
    if (locked)
        ordered_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto own = qt_own<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    ordered_release(this);
    own(this);
}

void QReadWriteLock::lockForRead()
{
    static const auto own = qt_own<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock11lockForReadEv");
    own(this);
    ordered_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    static const auto own = qt_own<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock12lockForWriteEv");
    own(this);
    ordered_acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    static const auto own = qt_own<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = own(this);
    if (locked)
        ordered_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static const auto own = qt_own<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = own(this, timeout);
    if (locked)
        ordered_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    static const auto own = qt_own<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = own(this);
    if (locked)
        ordered_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static const auto own = qt_own<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = own(this, timeout);
    if (locked)
        ordered_acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    static const auto own = qt_own<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock6unlockEv");
    ordered_release(this);
    own(this);
}

// A wait gives the lock up and takes it back inside Qt; a wake orders what the
// waker did before it with what the woken thread does after.
bool QWaitCondition::wait(QMutex* lock, QDeadlineTimer deadline)
{
    static const auto own = qt_own<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    ordered_release(lock);
    const bool woken = own(this, lock, deadline);
    ordered_acquire(this);
    ordered_acquire(lock);
    return woken;
}

bool QWaitCondition::wait(QMutex* lock, unsigned long time)
{
    static const auto own = qt_own<bool (*)(QWaitCondition*, QMutex*, unsigned long)>(
        "_ZN14QWaitCondition4waitEP6QMutexm");
    ordered_release(lock);
    const bool woken = own(this, lock, time);
    ordered_acquire(this);
    ordered_acquire(lock);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, QDeadlineTimer deadline)
{
    static const auto own = qt_own<bool (*)(QWaitCondition*, QReadWriteLock*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    ordered_release(lock);
    const bool woken = own(this, lock, deadline);
    ordered_acquire(this);
    ordered_acquire(lock);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, unsigned long time)
{
    static const auto own = qt_own<bool (*)(QWaitCondition*, QReadWriteLock*, unsigned long)>(
        "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    ordered_release(lock);
    const bool woken = own(this, lock, time);
    ordered_acquire(this);
    ordered_acquire(lock);
    return woken;
}

void QWaitCondition::wakeOne()
{
    static const auto own = qt_own<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeOneEv");
    ordered_release(this);
    own(this);
}

void QWaitCondition::wakeAll()
{
    static const auto own = qt_own<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeAllEv");
    ordered_release(this);
    own(this);
}

void QSemaphore::acquire(int n)
{
    static const auto own = qt_own<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
    own(this, n);
    ordered_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    static const auto own = qt_own<bool (*)(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = own(this, n);
    if (acquired)
        ordered_acquire(this);
    return acquired;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static const auto own = qt_own<bool (*)(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = own(this, n, timeout);
    if (acquired)
        ordered_acquire(this);
    return acquired;
}

void QSemaphore::release(int n)
{
    static const auto own = qt_own<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
    ordered_release(this);
    own(this, n);
}
