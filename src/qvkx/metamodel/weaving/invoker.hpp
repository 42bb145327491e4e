#pragma once

#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/typed_value.hpp>

#include <tuple>
#include <utility>

namespace rz::zero::meta {

/// The part of an invoker that does not depend on the operation's signature.
class InvokerBase : public AbstractMethodInvoker {
protected:
    explicit InvokerBase(const Operation& operation);

    /// Checks the number of arguments, and then the target, which the answer keeps in memory during the call.
    ModelElement checkCall(ModelElement::Impl* target, std::size_t given, std::size_t expected) const;

    template <class R>
    Value box(R result) const {
        return Value::create(m_resultType, std::move(result));
    }

    /// A value never owns a host array, so one that is given away becomes the caller's to free.
    Value box(qvkx::host::ArrayPtr result) const;

private:
    Class m_class;
    Type m_resultType;
};

/// Calls a member of the body `C`. The call is virtual, so one invoker serves the subclasses too.
template <class R, class C, bool isConst, class... Args>
class InvokerImpl final : public InvokerBase {
public:
    using Member = std::conditional_t<isConst, R (C::*)(Args...) const, R (C::*)(Args...)>;

    InvokerImpl(const Operation& operation, Member member) : InvokerBase(operation), m_member(member) {}

    boost::optional<Value> invoke(ModelElement::Impl* target,
                                  const std::vector<Value>& arguments) const override {
        const ModelElement element = checkCall(target, arguments.size(), sizeof...(Args));
        return call(static_cast<C&>(*target), arguments, std::index_sequence_for<Args...>());
    }

private:
    template <std::size_t... i>
    boost::optional<Value> call(C& target, const std::vector<Value>& arguments,
                                std::index_sequence<i...>) const {
        [[maybe_unused]] std::tuple<std::remove_cvref_t<Args>...> unboxed;
        (unbox<sizeof...(i) - 1 - i>(arguments, unboxed), ...); // from the last to the first
        if constexpr (std::is_void_v<R>) {
            (target.*m_member)(std::get<i>(unboxed)...);
            return {};
        } else {
            return box((target.*m_member)(std::get<i>(unboxed)...));
        }
    }

    template <std::size_t i, class Tuple>
    static void unbox(const std::vector<Value>& arguments, Tuple& unboxed) {
        std::get<i>(unboxed) = arguments[i].getValue<std::tuple_element_t<i, Tuple>>();
    }

    Member m_member;
};

/// The same, by the handle `X`.
template <class R, class X, class... Args>
using ConstInvoker = InvokerImpl<R, typename X::Impl, true, Args...>;

template <class R, class X, class... Args>
using Invoker = InvokerImpl<R, typename X::Impl, false, Args...>;

} // namespace rz::zero::meta
