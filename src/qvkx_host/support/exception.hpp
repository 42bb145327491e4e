#pragma once

#include <qvkx_host/support/message.hpp>

#include <boost/exception/exception.hpp>

#include <exception>
#include <new>
#include <string>

namespace foundation::core::except {

/// The root of the host's exceptions. `clone` and `rethrow` keep the exact type.
class IException : public boost::exception_detail::clone_base, public boost::exception {
public:
    /// UTF-8; valid as long as the exception is.
    virtual const char* what() const noexcept = 0;
};

/// A failure that is meant to be shown to the user.
class IUserException : public IException {
public:
    /// "catalog:key"
    virtual std::string GetID() const = 0;
    virtual std::u16string GetUnicodeMessageTxt() const = 0;
};

/// A failure that is named by a message identifier. Catch this to handle every message alike. It owns its
/// message and its text, so it may be kept, or passed to another thread.
class IMsgIDException : public IUserException {
public:
    /// What `GetID` gives for the message.
    static std::string get_error_id(const resource_core::BaseMsgID& message);

    virtual const resource_core::BaseMsgID& GetBaseMsgIDObj() const = 0;

    const char* what() const noexcept override;
    std::string GetID() const override;
    std::u16string GetUnicodeMessageTxt() const override;

protected:
    explicit IMsgIDException(const resource_core::BaseMsgID& message);

private:
    std::string m_text;
};

/// The exception that carries a message of class `Msg`. Catch this to handle that one message.
template <class Msg, class StandardBase = std::exception, class = void>
class Exception : public IMsgIDException, public StandardBase {
public:
    explicit Exception(const Msg& message) : IMsgIDException(message), m_message(message) {}

    const clone_base* clone() const override { return new Exception(*this); }
    [[noreturn]] void rethrow() const override { throw *this; }
    const char* what() const noexcept override { return IMsgIDException::what(); }
    const resource_core::BaseMsgID& GetBaseMsgIDObj() const override { return m_message; }

private:
    Msg m_message;
};

/// The host allocates with `new`, so running out of memory is the standard exception.
using std::bad_alloc;

} // namespace foundation::core::except

namespace rz::zero {

/// Throws `foundation::core::except::Exception<Msg>`.
template <std::derived_from<resource_core::BaseMsgID> Msg>
[[noreturn, gnu::cold, gnu::noinline]] void reportException(const Msg& message) {
    throw foundation::core::except::Exception<Msg>(message);
}

} // namespace rz::zero

/// Raises an error in the calling script. Scripts are compiled code here, so they get the same exception.
template <std::derived_from<resource_core::BaseMsgID> Msg>
[[noreturn]] void vqErrMsgId(const Msg& message) {
    rz::zero::reportException(message);
}
