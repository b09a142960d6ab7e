# bash completion for verox. The commands, their words and options come from the
# program's own help (verox --help, verox help COMMAND), so that they never differ from it.

# The help text of the command being completed: verox's own, or that of COMMAND.
_verox_help() {
    local program=$1 command=$2
    if [[ -n $command ]]; then
        "$program" help "$command" 2>/dev/null
    else
        "$program" --help 2>/dev/null
    fi
}

# The words of the usage lines: the commands after "verox", or, for a COMMAND, the words
# that follow it (account's list, add, passwd and reset-keys, pg2's to-png and from-png).
_verox_words() {
    local program=$1 command=$2 line tokens token
    while IFS= read -r line; do
        [[ -z $line ]] && break
        line=${line#usage: }
        line=${line#"${line%%[! ]*}"}
        line=${line%%  *}
        line=${line%%[*}
        read -ra tokens <<<"${line//|/ }"
        [[ ${tokens[0]-} == verox ]] || continue
        if [[ -z $command ]]; then
            [[ ${tokens[1]-} == [a-z]* ]] && printf '%s\n' "${tokens[1]}"
        elif [[ ${tokens[1]-} == "$command" ]]; then
            for token in "${tokens[@]:2}"; do
                [[ $token == [a-z]* ]] && printf '%s\n' "$token"
            done
        fi
    done < <(_verox_help "$program" "$command")
}

# The name that an option takes in the help ("--root DIR" gives DIR), empty for a switch.
_verox_value_of() {
    local program=$1 command=$2 option=$3 line rest
    while IFS= read -r line; do
        [[ $line == "  $option "* ]] || continue
        rest=${line#"  $option "}
        rest=${rest%% *}
        [[ $rest == [A-Z]* ]] && printf '%s\n' "$rest"
        return
    done < <(_verox_help "$program" "$command")
}

_verox() {
    local cur prev words cword split
    _init_completion -s || return

    local program=${words[0]} command="" i
    [[ ${words[1]-} != -* && $cword -gt 1 ]] && command=${words[1]}
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            _filedir
            return
        fi
    done

    if [[ $prev == -* ]]; then
        local value
        value=$(_verox_value_of "$program" "$command" "$prev")
        case $value in
            "") ;;
            DIR) _filedir -d; return ;;
            FILE* | *.*) _filedir; return ;;
            *) return ;;
        esac
    fi
    $split && return

    if [[ $cur == -* ]]; then
        local help
        help=$(_verox_help "$program" "$command")
        COMPREPLY=($(compgen -W "$(_parse_help - <<<"$help")" -- "$cur"))
        return
    fi
    if [[ -z $command || $command == help ]]; then
        [[ $cword -le 2 ]] && COMPREPLY=($(compgen -W "$(_verox_words "$program" "")" -- "$cur"))
        return
    fi
    local verbs
    verbs=$(_verox_words "$program" "$command")
    if [[ -n $verbs && $cword -eq 2 ]]; then
        COMPREPLY=($(compgen -W "$verbs" -- "$cur"))
        return
    fi
    if [[ -z $verbs && $(_verox_help "$program" "$command") == "usage: verox $command DIR"* ]]; then
        _filedir -d
    else
        _filedir
    fi
} &&
    complete -F _verox verox
