#pragma once

#include <QLocale>
#include <clocale>
#include <string>

// Runs a test body under a numeric locale: the C library's LC_NUMERIC and Qt's default locale
// (Qt itself sets the process locale from the environment, so code must not depend on either).
class LocaleScope
{
public:
    explicit LocaleScope(const char *name)
        : m_previous(std::setlocale(LC_NUMERIC, nullptr)), m_qtPrevious(QLocale())
    {
        m_active = std::setlocale(LC_NUMERIC, name) != nullptr;
        if (m_active && std::string(name).rfind("de_", 0) == 0)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~LocaleScope()
    {
        std::setlocale(LC_NUMERIC, m_previous.c_str());
        QLocale::setDefault(m_qtPrevious);
    }
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

    // False when the locale is not installed.
    bool active() const { return m_active; }

private:
    std::string m_previous;
    QLocale m_qtPrevious;
    bool m_active = false;
};

// The locales every number case runs under: C, and German, whose decimal separator is ",".
inline const char *const kNumericLocales[] = {"C", "de_DE.UTF-8"};
