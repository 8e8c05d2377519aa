"""The tables of the shipped component data, one module per group of tables;
tools/generate_component_data.py writes them all."""
