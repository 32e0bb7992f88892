#pragma once

// Small helpers for the UNO headers of the LibreOffice SDK, which offer
// neither a Sequence from a list of elements nor the conversion of an
// interface reference to a base interface.

#include <QString>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/Sequence.hxx>
#include <initializer_list>
#include <rtl/ustring.hxx>

namespace tamu::uno {

namespace css = ::com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

template <class E> css::uno::Sequence<E> Folge(std::initializer_list<E> elemente)
{
    return css::uno::Sequence<E>(elemente.begin(), static_cast<sal_Int32>(elemente.size()));
}

template <class Basis, class Abgeleitet> Reference<Basis> Als(const Reference<Abgeleitet>& r)
{
    return Reference<Basis>(static_cast<Basis*>(r.get()));
}

inline rtl::OUString Ou(const QString& s)
{
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(s.utf16()),
                         static_cast<sal_Int32>(s.size()));
}

inline rtl::OUString Ou(const char16_t* s)
{
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(s));
}

inline QString Qs(const rtl::OUString& s)
{
    return QString(reinterpret_cast<const QChar*>(s.getStr()), s.getLength());
}

template <class T> css::beans::PropertyValue Eigenschaft(const char16_t* name, const T& wert)
{
    css::beans::PropertyValue p;
    p.Name = Ou(name);
    p.Value <<= wert;
    return p;
}

} // namespace tamu::uno
