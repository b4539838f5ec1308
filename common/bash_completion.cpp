#include "common/bash_completion.h"

#include <QStringList>

namespace common::cli {

namespace {

// The body of the script's `case` on the command: each command's options.
QString optionCases(std::span<const Command> commands)
{
    QString cases;
    for (const Command &c : commands)
        cases += QStringLiteral("        %1) valued='%2' switches='%3' ;;\n")
                     .arg(QString::fromLatin1(c.name), QString::fromLatin1(c.valued),
                          QString::fromLatin1(c.switches));
    return cases;
}

} // namespace

QString bashCompletion(const QString &program, std::span<const Command> commands)
{
    QStringList names;
    for (const Command &c : commands)
        names << QString::fromLatin1(c.name);
    names << QStringLiteral("help");
    QString function = QStringLiteral("_") + program;
    function.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral(
               "# bash completion for %1, made by `%1 --bash-completion` from the\n"
               "# command table its parser reads.\n"
               "%2()\n"
               "{\n"
               "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
               "    local commands='%3'\n"
               "    local command='' valued='--app-dir' switches='--help --version' i\n"
               "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
               "        case ${COMP_WORDS[i]} in\n"
               "            --app-dir) ((i++)) ;;\n"
               "            -*) ;;\n"
               "            *) command=${COMP_WORDS[i]}; break ;;\n"
               "        esac\n"
               "    done\n"
               "    case $command in\n"
               "        '') ;;\n"
               "%4"
               "        *) valued='' switches='' ;;\n"
               "    esac\n"
               "    [ -n \"$command\" ] && valued=\"$valued --app-dir\" switches=\"$switches --help\"\n"
               "    if [ \"$prev\" = --app-dir ]; then\n"
               "        COMPREPLY=($(compgen -d -- \"$cur\"))\n"
               "    elif [[ \" $valued \" == *\" $prev \"* ]]; then\n"
               "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
               "    elif [[ $cur == -* ]]; then\n"
               "        COMPREPLY=($(compgen -W \"$valued $switches\" -- \"$cur\"))\n"
               "    elif [ -z \"$command\" ]; then\n"
               "        COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
               "    else\n"
               "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
               "    fi\n"
               "}\n"
               "complete -o filenames -F %2 %1\n")
        .arg(program, function, names.join(QLatin1Char(' ')), optionCases(commands));
}

} // namespace common::cli
