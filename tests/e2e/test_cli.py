"""The real binary: exit statuses, messages and GML round trips."""
import os
import subprocess

import pytest

BINARY = os.environ["GRIDWEAVER_BIN"]
ARGUMENTS = ["1", "1", "1", "40", "20", "5", "20", "135"]
CREATOR = 'Creator "ogdf::GraphAttributes::writeGML"\n'


def run(text, arguments=ARGUMENTS, **kwargs):
    return subprocess.run([BINARY, *arguments], input=text.encode(), capture_output=True,
                          timeout=60, **kwargs)


def labels(output):
    """The label texts of a written graph, unescaped as the reader does."""
    found = []
    for block in output.split('\nlabel "')[1:]:
        text, i = "", 0
        while block[i] != '"':
            if block[i] == "\\":
                following = block[i + 1]
                text += {"\n": "", '"': '"', "\\": "\\"}.get(following, "\\" + following)
                i += 2
            else:
                text += block[i]
                i += 1
        found.append(text)
    return found


@pytest.mark.parametrize("count", [0, 7, 9])
def test_wrong_argument_count(count):
    result = run("graph [ ]", ["1"] * count)
    assert result.returncode == 1
    assert result.stderr == b"Wrong number of parameters!\n"
    assert result.stdout == b""


@pytest.mark.parametrize("text, line, message", [
    ("", 1, "graph list expected"),
    ("Creator \"only\"\n", 1, "graph list expected"),
    ("graph [\n x 1e5 ]", 2, "malformed number"),
    ("graph [ x 1.0e999 ]", 1, "malformed number"),
    ("graph [ x -.x ]", 1, "malformed number"),
    ("graph [ x - ]", 1, "malformed number"),
    ("graph [ x 99999999999 ]", 1, "malformed number"),
    ("graph [ x 1 # no comment ]", 1, "unknown symbol"),
    ("graph [\nnode [ id 1 ]\n", 2, "key expected"),
    ("graph [ x ] ]", 1, "unexpected end of list"),
    ("graph [ x y 1 ]", 1, "unexpected key"),
    ("graph", 1, "missing value"),
    ("graph [\nnode [ label \"a\" ]\n]", 2, "node id not defined"),
    ("graph [ node [ id 1 ] edge [ target 1 ] ]", 1, "source or target id not defined"),
    ("graph [ node [ id 5 ] node [ id 7 ]\nedge [ source 7 target 8 ] ]", 2,
     "source or target id out of range"),
    ("graph [ " + "a [ " * 100000 + "\n", 1, "key expected"),
])
def test_unreadable_input(text, line, message):
    result = run(text)
    assert result.returncode == 2
    assert result.stdout == b""
    assert result.stderr.decode() == f"gridweaver: unreadable input, line {line}: {message}\n"


def test_unreadable_stream():
    directory = os.open("/", os.O_RDONLY)
    try:
        result = subprocess.run([BINARY, *ARGUMENTS], stdin=directory, capture_output=True,
                                timeout=60)
    finally:
        os.close(directory)
    assert result.returncode == 2
    assert result.stdout == b""
    assert result.stderr == b"gridweaver: unreadable input, line 1: input could not be read\n"


def test_empty_graph_list_is_an_empty_drawing():
    result = run("graph [ ]")
    assert result.returncode == 0, result.stderr
    assert result.stdout.decode() == CREATOR + "graph [\ndirected 1\n]\n"


def test_output_reads_back_unchanged():
    long_blanks = " " * 250
    hash_at_200 = "x" * 199 + "#" + "y" * 100
    text = ('graph [ directed 0\n'
            f'node [ id 1 label "{long_blanks}" graphics [ w 30.0 h 20.0 '
            'fill "q\\"b\\\\" line "#000000" ] ]\n'
            f'node [ id 2 label "{hash_at_200}" ' + "x" * 300 + ' 1 ]\n'
            'edge [ source 1 target 2 graphics [ fill "e\\"\\\\" ] ]\n'
            ']\n')
    first = run(text)
    assert first.returncode == 0, first.stderr
    output = first.stdout.decode()
    assert "directed 0\n" in output
    assert 'fill "q\\"b\\\\"\n' in output
    assert 'fill "e\\"\\\\"\n' in output
    assert labels(output) == [long_blanks, hash_at_200]
    second = run(output)
    assert second.returncode == 0, second.stderr
    assert second.stdout.decode() == output


def test_full_device_is_a_failed_write():
    with open("/dev/full", "wb") as full:
        result = subprocess.run([BINARY, *ARGUMENTS], input=b"graph [ node [ id 1 ] ]",
                                stdout=full, stderr=subprocess.PIPE, timeout=60)
    assert result.returncode == 3
    assert result.stderr.decode().startswith("gridweaver: ")


def test_closed_pipe_is_a_failed_write():
    process = subprocess.Popen([BINARY, *ARGUMENTS], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    process.stdout.close()
    _, err = process.communicate(b"graph [ node [ id 1 ] ]", timeout=60)
    assert process.returncode == 3
    assert err.decode().startswith("gridweaver: ")


def test_coordinates_beyond_double_are_a_drawing_not_made():
    high = "graphics [ h 1.0e308 ]"
    result = run(f"graph [ node [ id 1 {high} ] node [ id 2 {high} ]\n"
                 "edge [ source 1 target 2 ] ]")
    assert result.returncode == 3
    assert result.stdout == b""
    assert result.stderr == (b"gridweaver: the drawing could not be made: "
                             b"its coordinates are not finite\n")


def test_largest_sizes_are_written_so_that_they_read_back():
    # Ten significant digits would round them up beyond the range of doubles.
    largest = "1.7976931348623157e308"
    result = run(f"graph [ node [ id 1 graphics [ w {largest} h 20.0 lineWidth {largest} ] ] ]")
    assert result.returncode == 0, result.stderr
    assert b"w 1.797693134e+308\n" in result.stdout
    again = run(result.stdout.decode())
    assert again.returncode == 0, again.stderr


@pytest.mark.parametrize("arguments", [
    ["2147483647"] * 8,
    ["-2147483648"] * 8,
    ["1", "1", "1", "2147483647", "2147483647", "2147483647", "2147483647", "2147483647"],
    ["1", "1", "1", "-2147483648", "20", "-2147483648", "20", "-2147483648"],
    ["1", "1", "1", "99999999999", "20", "5", "20", "-99999999999"],
])
def test_spacings_near_int_bounds(arguments):
    result = run("graph [ node [ id 1 graphics [ w 10.0 h 10.0 ] ] node [ id 2 ]\n"
                 "edge [ source 1 target 2 ] edge [ source 2 target 1 ] ]", arguments)
    assert result.returncode == 0, result.stderr
    assert result.stdout.decode().startswith(CREATOR)
