"""Writes JSON that people can read and compare: the cars' and the rooms' scripts share it."""

import json


def write_json(data, file, width=118):
    """Keeps on one line whatever fits on one."""
    def text(value, indent):
        flat = json.dumps(value)
        if len(flat) + len(indent) <= width or not isinstance(value, (dict, list)):
            return flat
        inner = indent + "  "
        if isinstance(value, list):
            return "[\n" + ",\n".join(inner + text(entry, inner) for entry in value) + f"\n{indent}]"
        return "{\n" + ",\n".join(f'{inner}"{key}": {text(entry, inner)}' for key, entry in value.items()) + f"\n{indent}}}"

    file.write_text(text(data, "") + "\n")
